#pragma once
// The total as it is said in German, written out in full: one compound word
// below a million ("siebenhundertfünfundsiebzigtausendachthundertsieben"),
// then a separate count and name for each higher group ("neun Trillionen
// zweihundertdreiundzwanzig Billiarden ..."). UTF-8 (ß, ü).

#include <cstdint>
#include <string>

namespace bitorama {

// Spells 0 ... 2^63 - 1. The register never holds a negative total; a
// negative value has no word here and gives the empty string.
std::string SpelledOutNumber(std::int64_t value);

} // namespace bitorama
