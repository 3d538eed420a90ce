#pragma once
// The total split into groups of three digits: as a phrase with the German
// group names in WordLabel, and one group per triad panel of the status bar.

#include "register/display.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bitorama {

// The name of the group of 10^(3 i), as WordLabel shows it; the units
// (index 0) have none.
inline constexpr std::array<std::string_view, 7> GroupNames = {
    "", "Tausend", "Millionen", "Milliarden", "Billionen", "Billiarden", "Trillionen"};

// Status panels that show the groups, units first: 17, 15, ..., 5.
inline constexpr std::array<int, 7> TriadPanels = {17, 15, 13, 11, 9, 7, 5};

// The phrase of WordLabel in its pieces, the leading group first: each
// group's digits with its name ("4 Trillionen", "018 Milliarden", ...,
// "904"), from t, the plain decimal text of the total. Joined with single
// spaces they are WordLabel.
std::vector<std::string> GroupPhrasePieces(std::string_view t);

// Writes the triad panels and WordLabel from t, the plain decimal text of
// the total. Panels of groups above the leading one are set to "0".
void RefreshGroupDisplay(Display& display, std::string_view t);

// The group phrase as a label shows it: each group's digits joined to the
// name after them by a no-break space ("611\u00a0Billiarden"), so that a
// line that wraps breaks only between two groups. What is copied, pasted
// and read to screen readers keeps the phrase's ordinary spaces.
std::string ShownGroupPhrase(std::string_view phrase);

} // namespace bitorama
