#pragma once
// The two number words split into the parts a learner can point at, each
// with the digits it stands for: the group words of WordLabel ("4 Trillionen",
// "611 Billiarden", ...) and the spelled-out word of SpelledOutWord ("vier
// Trillionen", "sechshundertelf Billiarden", ...). The words are the ones the
// program writes (GroupPhrasePieces, SpokenPieces); this only adds places,
// values and the texts that explain them.

#include <cstdint>
#include <string>
#include <vector>

namespace bitorama {

struct WordPart {
    // As it stands in the word. Empty for a zero group the spelled-out word
    // leaves out; the group words write zero groups ("000 Millionen").
    std::string text;
    // False for a zero group below the leading one: it has no word of its own.
    bool spoken = true;
    // The places it stands for, counted from the right, 1-based ("Stelle 1"
    // is the ones); and the groups of three (0: units) they lie in.
    int lowPlace = 1;
    int highPlace = 1;
    int lowGroup = 0;
    int highGroup = 0;
    std::int64_t value = 0; // the digits at those places with their weight
    // Shown in the aids: the text, or for an unspoken group
    // "0 Millionen — wird nicht gesprochen".
    std::string label;
    // For a screen reader: "sechshundertelf Billiarden: Stellen 16 bis 18".
    std::string accessibleText;
    // One note for each two-digit number in the part that German speaks ones
    // first: "dreiundvierzig: erst 3 Einer, dann 4 Zehner".
    std::vector<std::string> onesFirst;
};

// Parts in the word's order, highest places first; their places cover every
// digit of the value once. 0 ... 2^63 - 1; a negative value has none.
std::vector<WordPart> GroupWordParts(std::int64_t value);
std::vector<WordPart> SpelledWordParts(std::int64_t value);

// "Stelle 1", "Stellen 1 und 2", "Stellen 16 bis 18".
std::string PlacesText(int lowPlace, int highPlace);

// The characters of GroupedDecimalText that show the given places, as marks
// from the right like ChangeMarks::decimal; a dot between two of them is
// marked too, so the marked digits read as one piece.
std::uint32_t GroupedDecimalMarks(int lowPlace, int highPlace);

} // namespace bitorama
