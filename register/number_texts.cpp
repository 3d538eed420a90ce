/*
 * Turns a 64-bit integer into display text: plain decimal, decimal with a dot before every third
 * digit counted from the right, and upper-case hexadecimal with or without "0x". The grouped and
 * prefixed forms are built on the plain and hex ones.
 */
#include "register/number_texts.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace bitorama {

std::string PlainDecimalText(std::int64_t value) {
    // 24 bytes hold the longest int64 text, which is 20 characters with the minus sign, so
    // to_chars always has room.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string InsertGroupDots(std::string_view s) {
    std::string grouped(s);
    const std::size_t length = grouped.size();
    if (length <= 2) {
        return grouped;
    }
    // Walk from the right with a phase counter; each dot lies right of every
    // position still to visit, so those positions keep their digits.
    std::size_t p = length; // 1-based
    int phase = 1;
    do {
        --p;
        ++phase;
        // Every third step leftwards inserts a dot before index p - 1. For "1234567" a dot goes in
        // at index 4, then at index 1, giving "1.234.567".
        if (phase == 3) {
            grouped.insert(p - 1, 1, '.');
            phase = 0;
        }
    } while (p > 2);
    return grouped;
}

std::string GroupedDecimalText(std::int64_t value) {
    return InsertGroupDots(PlainDecimalText(value));
}

std::string HexText(std::int64_t value) {
    std::array<char, 20> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                      static_cast<std::uint64_t>(value), 16);
    std::string hex(buffer.data(), result.ptr);
    for (char& c : hex) {
        // to_chars writes lower-case letters, so they are raised here.
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return hex;
}

std::string PrefixedHexText(std::int64_t value) {
    return "0x" + HexText(value);
}

} // namespace bitorama
