#pragma once
// Reading a number from pasted text. Accepted are the forms the window itself
// copies or a user would type: plain decimal ("1000000"); decimal in groups
// of three, separated by dots ("1.000.000"), spaces ("1 000 000"), no-break
// spaces (U+00A0) or narrow no-break spaces (U+202F), one kind per number;
// the number word as WordLabel shows it ("1 Millionen 000 Tausend 000"); and
// hexadecimal with the prefix 0x or 0X in either letter case
// ("0x7FFFFFFFFFFFFFFF"); with white space around it, for values from 0 to
// 2^63 - 1. Anything else is refused with one reason and, where it helps, the
// character or group at fault, from which the window builds its message.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace bitorama {

// Why a text is not taken as a number. When several apply, the first in this
// order is reported.
enum class NumberRefusal {
    Empty,               // no text, or only white space
    TooLong,             // longer than MaxNumberTextLength after trimming
    MissingDigits,       // "0x" or a sign with nothing after it (Culprit: what is there)
    Sign,                // begins with +, - or the minus sign U+2212
    NotANumber,          // a character no accepted form has (Culprit, Column)
    NumberWord,          // a number word written out in letters ("dreizehn")
    WordOutOfPlace,      // group names not in the order WordLabel shows (Culprit, Column)
    DecimalComma,        // a decimal number with a comma in it
    MixedSeparators,     // a second kind of group separator (Culprit, Column)
    MissingGroup,        // a separator with no digits on one side (Culprit, Column)
    FirstGroupTooLong,   // more than three digits before the first separator (Culprit)
    LeadingZeroGroup,    // the first group of a grouped number starts with 0 (Culprit)
    GroupNotThreeDigits, // a group after a separator without exactly three digits
    TooLarge,            // more than 9.223.372.036.854.775.807
};
// The largest number taken: 2^63 - 1, all 63 bits set.
inline constexpr std::int64_t MaxPastedValue = std::numeric_limits<std::int64_t>::max();

// No accepted value needs more bytes, even with a few leading zeros (the
// longest number word is 86); longer texts are refused before they are read,
// so pasting a whole document costs no more than finding its end.
inline constexpr std::size_t MaxNumberTextLength = 100;

// Characters of the pasted text quoted in a refusal message, before "…".
inline constexpr std::size_t MaxQuotedCharacters = 40;

struct ParsedNumber {
    bool Accepted = false;
    std::int64_t Value = 0;                       // when accepted
    NumberRefusal Refusal = NumberRefusal::Empty; // when not
    std::string Culprit;                          // the character, group or word at fault
    std::size_t Column = 0; // where it starts: 1 for the first character after the trimming
};

// Reads text as UTF-8 bytes. Space, tab, CR, LF, U+00A0 and U+202F around
// the number are ignored. Leading zeros are allowed in plain decimal and hexadecimal ("007");
// a grouped number starts with a group of one to three digits that is not a
// zero, since "0.500" is far more likely a decimal fraction than 500.
ParsedNumber ParseNumber(std::string_view text);

// The start of the pasted text, without the white space around it, safe to
// show: at most MaxQuotedCharacters characters, cut between characters and
// followed by "…" when shortened; control characters, line breaks and
// direction marks become spaces, bytes that are not UTF-8 become U+FFFD.
std::string PastedTextExcerpt(std::string_view text);

// Where a refused text came from: pasted, or the page's address (the web
// edition's "#zahl=...", read when the page opens).
enum class TextOrigin { Paste, Address };

// The German message for a refused text (number_refusal.cpp): the text quoted
// (shortened), what is wrong with it, naming the character or group at fault,
// and which numbers are accepted.
std::string NumberRefusalMessage(const ParsedNumber& refused, std::string_view text,
                                 TextOrigin origin = TextOrigin::Paste);

} // namespace bitorama
