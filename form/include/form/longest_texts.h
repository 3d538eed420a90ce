#pragma once
// The longest text each control can show that changes with the number or
// the divisor, taken over every number of the register and every divisor:
// what a layout leaves room for. Longest means the most characters, the
// measure the arrangement sizes text by.

#include <span>
#include <string>
#include <string_view>

namespace bitorama {

struct LongestText {
    std::string_view Control; // a control's name; "StatusBar1" for a panel
    int Panel = -1;           // the panel of StatusBar1, else -1
    std::string Text;
};

std::span<const LongestText> LongestTexts();

// The entry of a control (and panel); empty for a text that never changes,
// which is its own longest.
std::string_view LongestTextOf(std::string_view control, int panel = -1);

// The characters of a UTF-8 text: the measure the table and the
// arrangement size text by.
int CharacterCount(std::string_view utf8);

} // namespace bitorama
