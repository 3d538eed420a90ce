// The page's bridge on any bytes: bitorama_event, the one entry the
// WebAssembly exports for every user event, built natively from the same
// source. The input up to its first 0xFF byte is pasted (as the clipboard,
// and the address, hand it over); every answer is JSON in clean UTF-8; an
// accepted text loads exactly the value the reader reads, a refused one opens
// a message with the reader's own words and leaves the view as it was. The
// bytes after the 0xFF are events of every kind, on names and chords good and
// bad; an answer brings the view wherever it changed, and while a message
// is open nothing but closing it changes anything.

#include "fuzz_checks.h"
#include "register/number_parse.h"
#include "register/number_texts.h"
#include "session/rules.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" const char* bitorama_event(const char* kind, const char* name, const char* text,
                                      int length, int arg);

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

// One event, its answer checked for its form.
std::string Event(const char* kind, std::string_view name = {}, std::string_view text = {},
                  int arg = 0) {
    const std::string n(name);
    std::string answer =
        bitorama_event(kind, n.c_str(), text.data(), static_cast<int>(text.size()), arg);
    fuzz::RequireShowable(answer, false, "the bridge's answer is not clean UTF-8 JSON");
    fuzz::Require(answer.starts_with("{\"outcome\":{\"handled\":") && answer.ends_with("}}"),
                  "the answer is not an outcome", answer);
    return answer;
}

constexpr std::string_view ViewKey = ",\"view\":";

// The view an answer brings, or none.
std::optional<std::string> ViewOf(const std::string& answer) {
    const std::size_t at = answer.find(ViewKey);
    if (at == std::string::npos)
        return std::nullopt;
    return answer.substr(at + ViewKey.size(), answer.size() - at - ViewKey.size() - 1);
}

// The view as it is now; the answers are checked as they come, so this one
// is not checked again.
std::string View() {
    const std::optional<std::string> view = ViewOf(bitorama_event("view", "", "", 0, 0));
    fuzz::Require(view.has_value(), "no view for the view");
    return *view;
}

// The text of the message an answer opens, decoded; none when it opens none.
std::optional<std::string> MessageText(const std::string& answer) {
    const std::size_t at = answer.find("\"message\":{\"name\":");
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t text = answer.find("\"text\":", at);
    fuzz::Require(text != std::string::npos, "a message without a text", answer);
    std::string_view rest = std::string_view(answer).substr(text + 7);
    std::optional<std::string> decoded = JsonStringAt(rest);
    fuzz::Require(decoded.has_value() && rest.starts_with("}"),
                  "the message's text is not one JSON string", answer);
    return decoded;
}

// The pasted text: accepted, the total is the value read; refused, the
// reader's message and nothing changed.
void CheckPaste(std::string_view text) {
    const std::string before = View();
    const std::string answer = Event("paste", {}, text, 0);
    const bitorama::ParsedNumber number = bitorama::ParseNumber(text);
    const std::optional<std::string> message = MessageText(answer);
    if (number.Accepted) {
        fuzz::Require(!message, "an accepted text opened a message", answer);
        fuzz::Require(ViewOf(answer).has_value() || before == View(),
                      "the answer says nothing of a changed view", answer);
        const std::string total = ",\"total\":\"" + bitorama::PlainDecimalText(number.Value) + '"';
        const std::string view = View();
        const std::size_t at = view.find(total);
        fuzz::Require(at != std::string::npos &&
                          (view[at + total.size()] == ',' || view[at + total.size()] == '}'),
                      "the page loaded another value than the reader read", answer);
        return;
    }
    fuzz::Require(message.has_value(), "a refused text opened no message", answer);
    fuzz::Require(*message == bitorama::NumberRefusalMessage(number, text),
                  "the bridge's message is not the reader's", answer);
    fuzz::Require(!ViewOf(answer) && before == View(), "a refused text changed the page", answer);
    Event("closeMessage");
}

// The names events may carry: controls, and names of nothing.
constexpr std::array<std::string_view, 17> Names = {
    "BitButton0", "BitButton62",  "BitButton63", "OKBtn", "TestAllBitBtn", "RetryBtn",   "CloseBtn",
    "CtrlUpDown", "HEXEdit",      "StaticText4", "",      "BitButton05",   "PlusOneBtn", "HalveBtn",
    "GroupPart0", "SpelledPart2", "GroupPart99"};
constexpr std::array<std::string_view, 10> ExtraChords = {
    "Tab",     "Shift+Tab",        "Escape", "Space", "H",
    "Shift+A", "Ctrl+Alt+Shift+Z", "Meta+A", "Ctrl+", "+"};

std::string_view Pick(std::uint8_t byte) {
    return Names[byte % Names.size()];
}

std::string_view PickChord(std::uint8_t byte) {
    const auto table = bitorama::KeyTable();
    if (byte < table.size())
        return table[byte].Chord;
    return ExtraChords[byte % ExtraChords.size()];
}

std::string_view PickRow(std::uint8_t byte) {
    const auto rows = bitorama::NumberMenuRows();
    return byte < rows.size() ? rows[byte].Name : std::string_view("NoAction");
}

// The events after the 0xFF, two bytes each: the kind, and what it names;
// a few dozen, which reach every state of the window.
void Drive(std::string_view events) {
    constexpr std::size_t MostEvents = 48;
    bool messageOpen = false;
    for (std::size_t i = 0; i + 1 < events.size() && i < 2 * MostEvents; i += 2) {
        const auto kind = static_cast<std::uint8_t>(events[i]);
        const auto what = static_cast<std::uint8_t>(events[i + 1]);
        const std::string before = View();
        const int step = what % 3 - 1;
        std::string answer;
        bool closes = false;
        switch (kind % 12) {
        case 0:
            answer = Event("click", Pick(what), {}, step);
            break;
        case 1:
            answer = Event("key", PickChord(what), Pick(what / 16));
            closes = true; // Enter, Space and Escape close a message
            break;
        case 2:
            answer = Event("menu", {}, {}, what & 1);
            break;
        case 3:
            answer = Event(what & 1 ? "choose" : "pointMenu",
                           PickRow(static_cast<std::uint8_t>(what >> 1)));
            break;
        case 4:
            answer = Event("closeMenu");
            break;
        case 5:
            answer = Event("closeMessage");
            closes = true;
            break;
        case 6:
            answer = Event("copy", {}, {}, what % 7 - 1);
            break;
        case 7:
            answer = Event("focus", Pick(what));
            break;
        case 8:
            answer = Event("note", what & 1 ? "close" : "clipboard");
            break;
        case 9:
            answer = Event("point", Pick(what));
            break;
        case 10:
            // The kept setting of the learning aids, which the page hands on
            // as it starts, before any message can open.
            if (messageOpen)
                continue;
            answer = Event("aids", {}, {}, what & 1);
            break;
        default:
            // A short text from the clipboard or the address.
            answer = Event("paste", {}, std::to_string(what) + (what & 1 ? "a" : ""), what % 3);
            break;
        }
        // The page renders only what an answer brings.
        if (!ViewOf(answer))
            fuzz::Require(before == View(), "the view changed, and the answer said nothing of it",
                          answer);
        if (messageOpen && !closes)
            fuzz::Require(before == View(), "an event behind an open message changed the page",
                          answer);
        if (answer.find("\"messageClosed\":true") != std::string::npos)
            messageOpen = false;
        if (MessageText(answer))
            messageOpen = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The JavaScript side hands over at most what fits an int.
    if (size > 1000000)
        return 0;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\xff');
    Event("start");
    // A page with a value on it, so that a refusal has something to keep.
    Event("paste", {}, "4711");
    CheckPaste(input.substr(0, split));
    if (split != std::string_view::npos)
        Drive(input.substr(split + 1));
    return 0;
}
