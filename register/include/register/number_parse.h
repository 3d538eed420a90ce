#pragma once
// Reading a number from pasted text. Accepted are the forms the window itself
// shows or a user would type: plain decimal ("1000000"), decimal with group
// dots ("1.000.000") and hexadecimal with the prefix 0x or 0X in either letter
// case ("0x7FFFFFFFFFFFFFFF"), with white space around it, for values from 0
// to 2^63 - 1. Anything else is refused with one reason, from which the window
// builds its message.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace bitorama {

// Why a text is not taken as a number. When several apply, the first in this
// order is reported.
enum class NumberRefusal {
    Empty,         // no text, or only white space
    TooLong,       // longer than MaxNumberTextLength after trimming
    Sign,          // begins with +, - or the minus sign U+2212
    NotANumber,    // a character that belongs to none of the accepted forms
    DecimalComma,  // a decimal number with a comma in it
    MisplacedDots, // dots that are not group dots of a decimal number
    TooLarge,      // more than 9.223.372.036.854.775.807
};

// No accepted value needs more characters, even with a few leading zeros;
// longer texts are refused before they are read, so pasting a whole document
// costs no more than finding its end.
inline constexpr std::size_t MaxNumberTextLength = 64;

// Characters of the pasted text quoted in a refusal message, before "…".
inline constexpr std::size_t MaxQuotedCharacters = 40;

struct ParsedNumber {
    bool Accepted = false;
    std::int64_t Value = 0;                       // when accepted
    NumberRefusal Refusal = NumberRefusal::Empty; // when not
};

// Reads text as UTF-8 bytes. Space, tab, CR and LF around the number are
// ignored. Leading zeros are allowed in plain decimal and hexadecimal ("007");
// a grouped number starts with a group of one to three digits that is not a
// zero, since "0.500" is far more likely a decimal fraction than 500.
ParsedNumber ParseNumber(std::string_view text);

// The start of the pasted text, without the white space around it, safe to
// show: at most MaxQuotedCharacters characters, cut between characters and
// followed by "…" when shortened; control characters, line breaks and
// direction marks become spaces, bytes that are not UTF-8 become U+FFFD.
std::string PastedTextExcerpt(std::string_view text);

// The German message for a refused paste: what is wrong, the pasted text
// quoted (shortened), and which numbers are accepted.
std::string NumberRefusalMessage(NumberRefusal refusal, std::string_view text);

} // namespace bitorama
