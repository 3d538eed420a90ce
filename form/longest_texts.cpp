#include "form/longest_texts.h"

#include "divisibility/rule_selector.h"
#include "register/display.h"
#include "register/group_words.h"
#include "register/number_texts.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace bitorama {

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t HighestPower = std::int64_t{1} << 62;

// The group words with every group as long as it can be: the highest group
// holds a single digit, every other one three ("9 Trillionen 199 Billiarden
// 999 ..." is the longest a number of the register gives).
std::string longestGroupPhrase() {
    std::string phrase = PlainDecimalText(Largest).substr(0, 1);
    for (std::size_t group = GroupNames.size() - 1; group > 0; --group) {
        phrase += ' ';
        phrase += GroupNames[group];
        phrase += " 999";
    }
    return phrase;
}

// The rule's lines as the selector writes them, at start and for each
// divisor: the longest of each.
std::pair<std::string, std::string> longestNotes() {
    Display display;
    std::string first = display.NoteLabel1;
    std::string second = display.NoteLabel2;
    for (int divisor = MinDivisor; divisor <= MaxDivisor; ++divisor) {
        display.CtrlUpDownPosition = divisor;
        CtrlUpDownClick(display);
        if (CharacterCount(display.NoteLabel1) > CharacterCount(first))
            first = display.NoteLabel1;
        if (CharacterCount(display.NoteLabel2) > CharacterCount(second))
            second = display.NoteLabel2;
    }
    return {first, second};
}

std::vector<LongestText> makeTable() {
    const auto [note1, note2] = longestNotes();
    std::vector<LongestText> table = {
        {"SumValueLabel", -1, GroupedDecimalText(Largest)},
        // Grouped while bits are set, plain after a run: the grouped is longer.
        {"PotenzLabel", -1, GroupedDecimalText(HighestPower)},
        {"HEXEdit", -1, HexText(Largest)},
        {"WordLabel", -1, ShownGroupPhrase(longestGroupPhrase())},
        {"CtrlEdit", -1, PlainDecimalText(MaxDivisor)},
        {"NoteLabel1", -1, note1},
        {"NoteLabel2", -1, note2},
        {"StatusBar1", TotalPanel, GroupedDecimalText(Largest)},
        {"StatusBar1", LastPowerPanel, PlainDecimalText(HighestPower)},
    };
    // The triads: the highest holds what is left above the other groups.
    for (std::size_t group = 0; group < TriadPanels.size(); ++group) {
        const bool highest = group + 1 == TriadPanels.size();
        table.push_back({"StatusBar1", TriadPanels[group],
                         highest ? PlainDecimalText(Largest).substr(0, 1) : std::string("999")});
    }
    return table;
}

} // namespace

std::span<const LongestText> LongestTexts() {
    static const std::vector<LongestText> table = makeTable();
    return table;
}

int CharacterCount(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string_view LongestTextOf(std::string_view control, int panel) {
    for (const LongestText& entry : LongestTexts()) {
        if (entry.Control == control && entry.Panel == panel)
            return entry.Text;
    }
    return {};
}

} // namespace bitorama
