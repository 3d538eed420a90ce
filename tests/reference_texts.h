#pragma once
// The number texts as the standard library writes them, to check the
// program's own formatting against: plain decimal, '.' every three digits,
// and upper-case hexadecimal.

#include <cstdint>
#include <ios>
#include <locale>
#include <sstream>
#include <string>

namespace reference {

struct DotGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

inline std::string plainText(std::int64_t value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

inline std::string groupedText(std::int64_t value) {
    std::ostringstream out;
    out.imbue(std::locale(std::locale::classic(), new DotGrouping));
    out << value;
    return out.str();
}

inline std::string hexText(std::int64_t value) {
    std::ostringstream out;
    out << std::hex << std::uppercase << value;
    return out.str();
}

} // namespace reference
