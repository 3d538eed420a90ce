#pragma once
// The state of the window as JSON, for the web page and for the native
// replay driver that checks the page against the native core: the whole
// Display, the register's total and the spelled-out number word.

#include "register/bit_register.h"
#include "register/display.h"

#include <string>
#include <string_view>

namespace bitorama {

// A JSON string literal, quotes included. The text is UTF-8 and is copied
// as it is, apart from the quote, the backslash and control characters.
std::string JsonString(std::string_view text);

// "#rrggbb" in lower-case hex digits.
std::string ColourText(Rgb colour);

// One line of JSON with every field of the Display (colours as "#rrggbb"),
// the total as a string of digits (a JavaScript number cannot hold every
// 63-bit value), the spelled-out word and the verdicts on screen as one
// sentence.
std::string DisplayJson(const NumberRegister& reg, const Display& display);

} // namespace bitorama
