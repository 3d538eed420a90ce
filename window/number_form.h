#pragma once
// The forms in which the window shows, copies and names the total.

enum class NumberForm {
    Grouped,    // as SumValueLabel shows it: "9.223.372.036.854.775.807"
    Digits,     // the plain digits, without dots
    Hex,        // as HEXEdit shows it, after "0x": "0x7FFFFFFFFFFFFFFF"
    Word,       // as WordLabel shows it: "9 Trillionen 223 Billiarden ..."
    SpelledOut, // the whole number word: "neun Trillionen ..."
};
