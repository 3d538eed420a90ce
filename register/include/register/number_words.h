#pragma once
// The total as it is said in German, written out in full: one compound word
// below a million ("siebenhundertfünfundsiebzigtausendachthundertsieben"),
// then a separate count and name for each higher group ("neun Trillionen
// zweihundertdreiundzwanzig Billiarden ..."). UTF-8 (ß, ü).

#include <cstdint>
#include <string>
#include <vector>

namespace bitorama {

// Spells 0 ... 2^63 - 1. The register never holds a negative total; a
// negative value has no word here and gives the empty string.
std::string SpelledOutNumber(std::int64_t value);

// One separately written piece of that word, in the word's order: a group
// from a million up with its name ("sechshundertelf Billiarden"), or the
// compound below a million. Groups are counted from the units (0) up; the
// compound stands for its thousands and units that are not zero, so a piece
// never stands for a zero group ("null" stands for group 0 of 0). Joined with
// single spaces the pieces' words are SpelledOutNumber(value).
struct SpokenPiece {
    std::string words;
    int highGroup = 0;
    int lowGroup = 0;
};
std::vector<SpokenPiece> SpokenPieces(std::int64_t value);

// 10 ... 99 as it stands inside a compound ("dreiundvierzig",
// "einundzwanzig"); empty outside that range.
std::string TwoDigitWord(unsigned n);

} // namespace bitorama
