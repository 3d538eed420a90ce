#pragma once
// The three ways a value is written on screen: plain decimal, decimal with
// group dots, and upper-case hexadecimal; and hexadecimal as it is copied,
// with the prefix that tells it from decimal when it is pasted back.

#include <cstdint>
#include <string>
#include <string_view>

namespace bitorama {

std::string PlainDecimalText(std::int64_t value);
std::string InsertGroupDots(std::string_view s);
std::string GroupedDecimalText(std::int64_t value);
std::string HexText(std::int64_t value);
std::string PrefixedHexText(std::int64_t value); // "0x7FFFFFFFFFFFFFFF"

} // namespace bitorama
