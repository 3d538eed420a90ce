/*
 * Reads pasted text as UTF-8 characters and builds a short excerpt of it for a message. Trimmed
 * strips ASCII white space and the two no-break spaces from both ends, one character per round.
 * PastedTextExcerpt then decodes the rest with DecodeUtf8, puts U+FFFD for each invalid byte and a
 * space for each control or direction character, and stops with an ellipsis after
 * MaxQuotedCharacters characters.
 */
#include "pasted_text.h"

#include "register/number_parse.h"

#include <string>

namespace bitorama {

namespace {

constexpr std::string_view AsciiWhiteSpace = " \t\r\n";
constexpr std::string_view NoBreakSpace = "\xC2\xA0";           // U+00A0
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF"; // U+202F
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";           // U+2026
constexpr std::string_view Replacement = "\xEF\xBF\xBD";        // U+FFFD

// The length of the white space that begins (front) or ends text, one
// character of it, or 0.
std::size_t SpaceLength(std::string_view text, bool front) {
    if (text.empty()) {
        return 0;
    }
    // ASCII white space is a single byte, so the edge byte alone decides it.
    if (AsciiWhiteSpace.find(front ? text.front() : text.back()) != std::string_view::npos) {
        return 1;
    }
    // The no-break spaces are multi-byte, so they match only as whole byte sequences at the edge.
    for (const std::string_view space : {NoBreakSpace, NarrowNoBreakSpace}) {
        if (front ? text.starts_with(space) : text.ends_with(space)) {
            return space.size();
        }
    }
    return 0;
}

} // namespace

Utf8Character DecodeUtf8(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return {static_cast<long>(lead), 1};
    }
    std::size_t length = 0;
    long codePoint = 0;
    unsigned low = 0x80; // bounds of the second byte, narrower after some leads
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        // Continuation bytes 80..BF, the overlong leads C0 and C1, and F5..FF start no sequence.
        return {-1, 1};
    }
    // The second byte's bounds reject overlong, surrogate and too-large forms, and a truncated
    // sequence fails here too. Every failure reports length 1, so the caller moves on by one byte.
    if (s.size() < length || byte(1) < low || byte(1) > high) {
        return {-1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {-1, 1};
        }
        // For E2 80 AF the lead gives 2, then (2 << 6) | 0x00 = 0x80, then (0x80 << 6) | 0x2F =
        // 0x202F.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return {codePoint, length};
}

bool ShownAsSpace(long c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string_view Trimmed(std::string_view text) {
    while (const std::size_t length = SpaceLength(text, true)) {
        text.remove_prefix(length);
    }
    while (const std::size_t length = SpaceLength(text, false)) {
        text.remove_suffix(length);
    }
    return text;
}

std::string PastedTextExcerpt(std::string_view text) {
    std::string_view rest = Trimmed(text);
    std::string excerpt;
    // count counts characters, not bytes; the ellipsis stands for whatever is left after
    // MaxQuotedCharacters of them.
    for (std::size_t count = 0; !rest.empty(); ++count) {
        if (count == MaxQuotedCharacters) {
            excerpt += Ellipsis;
            break;
        }
        const Utf8Character c = DecodeUtf8(rest);
        if (c.codePoint < 0) {
            excerpt += Replacement;
        } else if (ShownAsSpace(c.codePoint)) {
            excerpt += ' ';
        } else {
            excerpt += rest.substr(0, c.length);
        }
        rest.remove_prefix(c.length);
    }
    return excerpt;
}

} // namespace bitorama
