#pragma once
// Pasted text as characters: UTF-8 decoding, the white space around a
// number, and the characters a message shows as spaces. Used by reading a
// number and by the message for a refused one; not part of the library's
// interface.

#include <cstddef>
#include <string_view>

namespace bitorama {

// One decoded UTF-8 character: its code point and its length in bytes, or
// code point -1 and length 1 for a byte that starts no valid sequence.
struct Utf8Character {
    long codePoint;
    std::size_t length;
};

// The first character of s, which is not empty.
Utf8Character DecodeUtf8(std::string_view s);

// Characters that would break the message's line or turn its text around.
bool ShownAsSpace(long c);

// text without the space, tab, CR, LF, U+00A0 and U+202F around it.
std::string_view Trimmed(std::string_view text);

} // namespace bitorama
