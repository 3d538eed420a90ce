// The number reader on any bytes: it accepts a value in 0 ... 2^63 - 1 or
// refuses with a message that is well-formed UTF-8, quotes the pasted text
// only as shown text, and stays short however long the text is. A text
// longer than the reader ever needs is refused before it is read, which is
// what keeps the reader's time linear in the length of what is pasted.

#include "fuzz_checks.h"
#include "register/number_parse.h"
#include "register/number_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The text without the white space the reader ignores around a number.
std::string_view WithoutSpaceAround(std::string_view s) {
    const auto spaceAt = [](std::string_view t, bool front) -> std::size_t {
        for (const std::string_view space : {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF"})
            if (front ? t.starts_with(space) : t.ends_with(space))
                return space.size();
        return 0;
    };
    while (const std::size_t n = spaceAt(s, true))
        s.remove_prefix(n);
    while (const std::size_t n = spaceAt(s, false))
        s.remove_suffix(n);
    return s;
}

bool AllDigits(std::string_view s) {
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bitorama::ParsedNumber number = bitorama::ParseNumber(text);
    const std::string_view inner = WithoutSpaceAround(text);

    if (number.Accepted) {
        fuzz::Require(number.Value >= 0, "accepted a negative value", text);
        fuzz::Require(inner.size() <= bitorama::MaxNumberTextLength, "accepted an over-long text",
                      text);
        // Plain decimal is checked against plain arithmetic, leading zeros and all.
        if (AllDigits(inner)) {
            std::uint64_t value = 0;
            for (const char c : inner) {
                value = value * 10 + static_cast<std::uint64_t>(c - '0');
                fuzz::Require(value <= static_cast<std::uint64_t>(bitorama::MaxPastedValue),
                              "accepted a decimal above 2^63 - 1", text);
            }
            fuzz::Require(value == static_cast<std::uint64_t>(number.Value),
                          "read a plain decimal as another value", text);
        }
        // What was accepted reads back the same in its plain decimal copy.
        const bitorama::ParsedNumber again =
            bitorama::ParseNumber(bitorama::PlainDecimalText(number.Value));
        fuzz::Require(again.Accepted && again.Value == number.Value,
                      "the accepted value does not read back from its digits", text);
        return 0;
    }

    if (inner.empty())
        fuzz::Require(number.Refusal == bitorama::NumberRefusal::Empty,
                      "white space alone refused for another reason", text);
    // Above the longest number the reader takes, a text is refused as too
    // long, or as a number word written out in letters; a text with a digit
    // in it is never called a number word.
    if (inner.size() > bitorama::MaxNumberTextLength)
        fuzz::Require(number.Refusal == bitorama::NumberRefusal::TooLong ||
                          number.Refusal == bitorama::NumberRefusal::NumberWord,
                      "an over-long text was read instead of refused", text);
    if (number.Refusal == bitorama::NumberRefusal::NumberWord)
        fuzz::Require(inner.find_first_of("0123456789") == std::string_view::npos,
                      "a text with digits refused as a number word", text);
    fuzz::Require(number.Column <= inner.size(), "the column lies beyond the text", text);

    const std::string message = bitorama::NumberRefusalMessage(number, text);
    fuzz::RequireShowable(message, true, "the refusal message is not clean UTF-8 text");
    // The quoted excerpt, the culprit and the fixed sentences: never the
    // whole of a long text.
    fuzz::Require(message.size() < 1200, "the refusal message grows with the text", message);
    fuzz::Require(message.find("\n\n") != std::string::npos &&
                      message.find('\n') == message.find("\n\n") &&
                      message.rfind('\n') == message.find("\n\n") + 1,
                  "the refusal message has a line break of the pasted text", message);

    const std::string excerpt = bitorama::PastedTextExcerpt(text);
    fuzz::RequireShowable(excerpt, false, "the excerpt is not clean UTF-8 text");
    std::size_t characters = 0;
    fuzz::ForEachCodePoint(excerpt, [&](long) { ++characters; });
    fuzz::Require(characters <= bitorama::MaxQuotedCharacters + 1, "the excerpt is too long",
                  excerpt);
    return 0;
}
