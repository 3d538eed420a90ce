// Round trips: a value loaded into the window is copied in every form the
// number menu offers, and each copy, pasted back, reads as the same value;
// the number spelled out in full is refused as a number word, never read as
// another number. The triads of the status bar, the group phrase and the
// spelled-out word say the same groups of three digits.
//
// From the same value each step of the learning aids marks exactly the bits
// that change and leaves the number as a paste of the new value does; a step
// the 63 bits cannot hold changes nothing.
//
// The input chooses the value (8 bytes, then how far to shift it right, so
// that short values come up as often as long ones) and, byte by byte, the
// white space around a copy and the separator of a grouped one.

#include "fuzz_checks.h"
#include "register/group_words.h"
#include "register/number_parse.h"
#include "register/number_texts.h"
#include "session/session.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Groups = std::array<unsigned, 7>; // units first

// 0 ... 999 written as one German compound ("dreihundertvierundzwanzig"),
// read here on its own terms: hundreds, then ones "und" tens, or a teen.
std::optional<unsigned> BelowThousand(std::string_view w) {
    static constexpr std::array<std::pair<std::string_view, unsigned>, 28> Words = {{
        {"dreizehn", 13}, {"vierzehn", 14}, {"fünfzehn", 15}, {"sechzehn", 16}, {"siebzehn", 17},
        {"achtzehn", 18}, {"neunzehn", 19}, {"zwanzig", 20},  {"dreißig", 30},  {"vierzig", 40},
        {"fünfzig", 50},  {"sechzig", 60},  {"siebzig", 70},  {"achtzig", 80},  {"neunzig", 90},
        {"sieben", 7},    {"zwölf", 12},    {"sechs", 6},     {"zwei", 2},      {"drei", 3},
        {"vier", 4},      {"fünf", 5},      {"acht", 8},      {"neun", 9},      {"zehn", 10},
        {"eins", 1},      {"ein", 1},       {"elf", 11},
    }};
    const auto take = [&](std::string_view& s) -> std::optional<unsigned> {
        for (const auto& [word, value] : Words)
            if (s.starts_with(word)) {
                s.remove_prefix(word.size());
                return value;
            }
        return std::nullopt;
    };
    unsigned value = 0;
    if (const std::size_t h = w.find("hundert"); h != std::string_view::npos) {
        std::string_view count = w.substr(0, h);
        const std::optional<unsigned> c = take(count);
        if (!c || *c > 9 || !count.empty())
            return std::nullopt;
        value = *c * 100;
        w.remove_prefix(h + 7);
    }
    if (w.empty())
        return value;
    const std::optional<unsigned> first = take(w);
    if (!first)
        return std::nullopt;
    value += *first;
    if (w.starts_with("und")) {
        w.remove_prefix(3);
        const std::optional<unsigned> tens = take(w);
        if (*first > 9 || !tens || *tens < 20 || *tens % 10 != 0)
            return std::nullopt;
        value += *tens;
    }
    return w.empty() ? std::optional<unsigned>(value) : std::nullopt;
}

// The groups the spelled-out word names: "zwei Billionen eine Milliarde
// dreitausendeins".
std::optional<Groups> GroupsOfSpelledOut(std::string_view word) {
    Groups groups{};
    if (word == "null")
        return groups;
    static constexpr std::array<std::array<std::string_view, 2>, 5> Names = {
        {{"Million", "Millionen"},
         {"Milliarde", "Milliarden"},
         {"Billion", "Billionen"},
         {"Billiarde", "Billiarden"},
         {"Trillion", "Trillionen"}}};
    std::vector<std::string_view> parts;
    while (!word.empty()) {
        const std::size_t space = word.find(' ');
        parts.push_back(word.substr(0, space));
        word.remove_prefix(space == std::string_view::npos ? word.size() : space + 1);
    }
    std::size_t i = 0;
    while (i + 1 < parts.size()) {
        std::size_t group = 0;
        for (std::size_t g = 0; g < Names.size(); ++g)
            if (parts[i + 1] == Names[g][0] || parts[i + 1] == Names[g][1])
                group = g + 2;
        if (group == 0)
            break;
        const bool one = parts[i] == "eine";
        const std::optional<unsigned> count =
            one ? std::optional<unsigned>(1) : BelowThousand(parts[i]);
        if (!count || *count == 0 || (*count == 1) != (parts[i + 1] == Names[group - 2][0]) ||
            (*count == 1 && !one))
            return std::nullopt;
        groups[group] = *count;
        i += 2;
    }
    if (i + 1 == parts.size()) {
        std::string_view rest = parts[i];
        if (const std::size_t t = rest.find("tausend"); t != std::string_view::npos) {
            const std::optional<unsigned> thousands =
                t == 0 ? std::optional<unsigned>(1) : BelowThousand(rest.substr(0, t));
            if (!thousands || *thousands == 0)
                return std::nullopt;
            groups[1] = *thousands;
            rest.remove_prefix(t + 7);
        }
        const std::optional<unsigned> units = BelowThousand(rest);
        if (!units)
            return std::nullopt;
        groups[0] = *units;
        ++i;
    }
    return i == parts.size() ? std::optional<Groups>(groups) : std::nullopt;
}

Groups GroupsOf(std::int64_t value) {
    Groups groups{};
    for (unsigned& g : groups) {
        g = static_cast<unsigned>(value % 1000);
        value /= 1000;
    }
    return groups;
}

std::string Replaced(std::string_view s, char from, std::string_view to) {
    std::string out;
    for (const char c : s)
        out += c == from ? std::string(to) : std::string(1, c);
    return out;
}

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : Data_(data), Size_(size) {}
    std::uint8_t next() { return Used_ < Size_ ? Data_[Used_++] : 0; }

private:
    const std::uint8_t* Data_;
    std::size_t Size_;
    std::size_t Used_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i)
        raw = raw << 8 | bytes.next();
    const auto value =
        static_cast<std::int64_t>((raw & 0x7FFFFFFFFFFFFFFFu) >> (bytes.next() % 64));

    bitorama::Session session;
    const bitorama::ParsedNumber loaded = session.loadText(bitorama::PlainDecimalText(value));
    fuzz::Require(
        loaded.Accepted && loaded.Value == value && session.numberRegister().TotalValue == value,
        "the plain decimal of a value does not load it", bitorama::PlainDecimalText(value));

    using bitorama::CopiedForm;
    const std::string grouped = session.numberText(CopiedForm::Grouped);
    const std::string phrase = session.numberText(CopiedForm::Word);
    std::vector<std::string> copies = {grouped, session.numberText(CopiedForm::Digits),
                                       session.numberText(CopiedForm::Hex), phrase};
    // The same groups with the other separators a grouped number may use.
    for (const std::string_view separator : {" ", "\xC2\xA0", "\xE2\x80\xAF"})
        copies.push_back(Replaced(grouped, '.', separator));
    // Hexadecimal in the other letter cases, and with leading zeros.
    std::string hex = session.numberText(CopiedForm::Hex);
    copies.push_back("0X" + hex.substr(2));
    for (char& c : hex)
        c = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    copies.push_back(hex);
    copies.push_back("0x" + std::string(bytes.next() % 4, '0') + hex.substr(2));

    static constexpr std::array<std::string_view, 6> Space = {"",     " ",        "\t",
                                                              "\r\n", "\xC2\xA0", "\xE2\x80\xAF"};
    for (const std::string& copy : copies) {
        const std::string pasted = std::string(Space[bytes.next() % Space.size()]) + copy +
                                   std::string(Space[bytes.next() % Space.size()]);
        const bitorama::ParsedNumber back = bitorama::ParseNumber(pasted);
        fuzz::Require(back.Accepted && back.Value == value,
                      "a copy does not read back as its value", pasted);
    }

    const std::string spelled = session.numberText(CopiedForm::SpelledOut);
    const bitorama::ParsedNumber word = bitorama::ParseNumber(spelled);
    fuzz::Require(!word.Accepted && word.Refusal == bitorama::NumberRefusal::NumberWord,
                  "the spelled-out word is not refused as a number word", spelled);
    const std::string message = bitorama::NumberRefusalMessage(word, spelled);
    fuzz::Require(message.find("ausgeschriebenes Zahlwort") != std::string::npos,
                  "the spelled-out word is refused with another message", message);

    // Triads, phrase and word: the same groups.
    const Groups groups = GroupsOf(value);
    const auto& panels = session.display().StatusBar1;
    std::size_t lead = groups.size() - 1;
    while (lead > 0 && groups[lead] == 0)
        --lead;
    std::string expectedPhrase;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string& panel = panels[static_cast<std::size_t>(bitorama::TriadPanels[i])];
        std::string expected = std::to_string(groups[i]);
        if (i < lead)
            expected.insert(0, 3 - expected.size(), '0');
        fuzz::Require(panel == expected, "a triad panel shows another group", panel);
        if (i <= lead) {
            const std::string named =
                i == 0 ? expected : expected + " " + std::string(bitorama::GroupNames[i]);
            expectedPhrase = expectedPhrase.empty() ? named : named + " " + expectedPhrase;
        }
    }
    fuzz::Require(phrase == expectedPhrase, "the group phrase names other groups", phrase);
    const std::optional<Groups> spelledGroups = GroupsOfSpelledOut(spelled);
    fuzz::Require(spelledGroups.has_value() && *spelledGroups == groups,
                  "the spelled-out word says other groups", spelled);

    session.showAids(true);
    for (const bitorama::NumberStep step :
         {bitorama::NumberStep::PlusOne, bitorama::NumberStep::MinusOne,
          bitorama::NumberStep::Double, bitorama::NumberStep::Halve}) {
        bitorama::Session stepped = session;
        const bitorama::View before = stepped.view();
        const bitorama::Outcome outcome = stepped.step(step);
        if (outcome.OpenMessage) {
            fuzz::Require(stepped.view() == before, "a refused step changed the view",
                          outcome.OpenMessage->Text);
            continue;
        }
        const std::int64_t now = stepped.numberRegister().TotalValue;
        const bitorama::View after = stepped.view();
        const auto changed = static_cast<std::uint64_t>(value ^ now);
        for (int n = 0; n < bitorama::BitCount; ++n)
            fuzz::Require(after.Bits[static_cast<std::size_t>(n)].Changed ==
                              ((changed >> n & 1U) != 0),
                          "a step marks other bits than those it changed", outcome.Announcement);
        bitorama::Session pasted = session;
        pasted.paste(bitorama::PlainDecimalText(now));
        fuzz::Require(pasted.display() == stepped.display(),
                      "a step shows the number otherwise than a paste of it", outcome.Announcement);
    }
    return 0;
}
