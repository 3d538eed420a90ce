// The page's bridge on any bytes: bitorama_load_text, the entry the
// WebAssembly exports for a pasted text and for the address (#zahl=…),
// built natively from the same source. Its answer is JSON in clean UTF-8;
// an accepted text loads exactly the value the reader reads, a refused one
// answers with the reader's own message and leaves the page as it was.

#include "fuzz_checks.h"
#include "register/number_parse.h"
#include "register/number_texts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" {
const char* bitorama_start();
const char* bitorama_display();
const char* bitorama_load_text(const char* text, int length);
const char* bitorama_number_text(int form);
}

namespace {

// The JSON string literal that starts s, decoded, with what follows it; none
// when it is not one. Escapes as JSON has them; raw control characters are
// not allowed inside.
std::optional<std::string> JsonStringAt(std::string_view& s) {
    if (s.empty() || s.front() != '"')
        return std::nullopt;
    std::string out;
    std::size_t i = 1;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '"') {
            s.remove_prefix(i + 1);
            return out;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return std::nullopt;
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= s.size())
            return std::nullopt;
        const char e = s[i + 1];
        i += 2;
        switch (e) {
        case '"':
        case '\\':
        case '/':
            out += e;
            break;
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'u': {
            // The message is clean text, so only control characters would be
            // written this way; they stay below U+0080.
            if (i + 4 > s.size())
                return std::nullopt;
            unsigned code = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                const char h = s[i + k];
                code = code * 16 + static_cast<unsigned>(h >= 'a'   ? h - 'a' + 10
                                                         : h >= 'A' ? h - 'A' + 10
                                                                    : h - '0');
            }
            fuzz::Require(code < 0x80, "the bridge escapes a character above U+007F", s);
            out += static_cast<char>(code);
            i += 4;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JavaScript side hands over at most what fits an int.
    if (size > 1000000)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bitorama_start();
    // A page with a value on it, so that a refusal has something to keep.
    bitorama_load_text("4711", 4);
    const std::string before = bitorama_display();

    const std::string answer = bitorama_load_text(text.data(), static_cast<int>(text.size()));
    fuzz::RequireShowable(answer, false, "the bridge's answer is not clean UTF-8 JSON");

    const bitorama::ParsedNumber number = bitorama::ParseNumber(text);
    if (number.Accepted) {
        const std::string_view head = "{\"accepted\":true,\"display\":";
        fuzz::Require(answer.starts_with(head) && answer.ends_with("}}"),
                      "an accepted text gets another answer", answer);
        fuzz::Require(bitorama_number_text(1) == bitorama::PlainDecimalText(number.Value),
                      "the page loaded another value than the reader read", answer);
        fuzz::Require(std::string(bitorama_display()) ==
                          answer.substr(head.size(), answer.size() - head.size() - 1),
                      "the answer's display is not the page's", answer);
        return 0;
    }
    const std::string_view prefix = "{\"accepted\":false,\"message\":";
    fuzz::Require(answer.starts_with(prefix), "a refused text gets another answer", answer);
    std::string_view rest = std::string_view(answer).substr(prefix.size());
    const std::optional<std::string> message = JsonStringAt(rest);
    fuzz::Require(message.has_value() && rest == "}", "the refusal is not one JSON string", answer);
    fuzz::Require(*message == bitorama::NumberRefusalMessage(number, text),
                  "the bridge's message is not the reader's", answer);
    fuzz::Require(before == bitorama_display(), "a refused text changed the page", answer);
    return 0;
}
