#pragma once
// What every fuzz target checks of a text the program shows, written
// independently of the reader's own UTF-8 decoding so that a fault there is
// not repeated here. A failed check prints what failed and aborts, which
// libFuzzer records as a crash with the input that caused it.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view shown) {
    std::fprintf(stderr, "\n*** fuzz check failed: %s\n*** text: %.*s\n", what,
                 static_cast<int>(shown.size()), shown.data());
    std::abort();
}

inline void Require(bool condition, const char* what, std::string_view shown = {}) {
    if (!condition)
        Fail(what, shown);
}

// The code points of s, or false when s is not well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF).
template <typename Visit> bool ForEachCodePoint(std::string_view s, Visit visit) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        long c = 0;
        if (b0 < 0x80) {
            n = 1;
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            n = 2;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            n = 3;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            n = 4;
            c = b0 & 0x07;
        } else {
            return false;
        }
        if (i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (b & 0x3F);
        }
        static constexpr long Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < Smallest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        visit(c);
        i += n;
    }
    return true;
}

// A message line for the user: well-formed UTF-8 with no control
// characters (line breaks only where allowLineBreaks), no direction marks
// or overrides that would turn the text around, and no U+0000.
inline void RequireShowable(std::string_view s, bool allowLineBreaks, const char* where) {
    bool clean = true;
    const bool wellFormed = ForEachCodePoint(s, [&](long c) {
        if (c == '\n' && allowLineBreaks)
            return;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
            (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            clean = false;
    });
    Require(wellFormed, where, s);
    Require(clean, where, s);
}

} // namespace fuzz
