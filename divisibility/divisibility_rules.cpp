#include "divisibility/divisibility_rules.h"

#include "register/number_texts.h"

#include <string>

namespace bitorama {

namespace {

// The number formed by the last `count` digits of a decimal text.
int LastDigits(const std::string& s, std::size_t count) {
    int number = 0;
    for (std::size_t i = s.size() - count; i < s.size(); ++i) {
        number = number * 10 + (s[i] - '0');
    }
    return number;
}

} // namespace

int DigitSum(std::string_view decimalText) {
    int sum = 0;
    for (const char c : decimalText) {
        sum += c - '0';
    }
    return sum;
}

void DivisibleBy2(const NumberRegister& reg, const Display& display, bool& divisible) {
    divisible = !IsSet(display, 0) && reg.TotalValue > 0;
}

void DivisibleBy3(std::int64_t value, bool& divisible) {
    divisible = DigitSum(PlainDecimalText(value)) % 3 == 0 && value > 0;
}

void DivisibleBy4(std::int64_t value, bool& divisible) {
    const std::string s = PlainDecimalText(value);
    if (s.size() > 1) {
        divisible = LastDigits(s, 2) % 4 == 0;
    } else {
        divisible = s == "4" || s == "8";
    }
}

void DivisibleBy5(std::int64_t value, bool& divisible) {
    const char last = PlainDecimalText(value).back();
    divisible = (last == '5' || last == '0') && value > 0;
}

void DivisibleBy6(std::int64_t value, bool& divisible) {
    divisible = DigitSum(PlainDecimalText(value)) % 3 == 0 && value % 2 == 0;
}

void DivisibleBy7(std::int64_t value, bool& divisible) {
    divisible = value % 7 == 0;
}

void DivisibleBy8(std::int64_t value, bool& divisible) {
    const std::string s = PlainDecimalText(value);
    if (s.size() > 2) {
        divisible = LastDigits(s, 3) % 8 == 0;
    } else if (s.size() == 2) {
        divisible = LastDigits(s, 2) % 8 == 0;
    } else {
        divisible = s == "8";
    }
}

void DivisibleBy9(std::int64_t value, bool& divisible) {
    divisible = DigitSum(PlainDecimalText(value)) % 9 == 0;
}

void DivisibleBy10(std::int64_t value, bool& divisible) {
    divisible = PlainDecimalText(value).back() == '0' && value > 0;
}

bool RunDivisibilityTest(int divisor, const NumberRegister& reg, const Display& display) {
    bool divisible = false;
    const std::int64_t value = reg.TotalValue;
    switch (divisor) {
    case 2:
        DivisibleBy2(reg, display, divisible);
        break;
    case 3:
        DivisibleBy3(value, divisible);
        break;
    case 4:
        DivisibleBy4(value, divisible);
        break;
    case 5:
        DivisibleBy5(value, divisible);
        break;
    case 6:
        DivisibleBy6(value, divisible);
        break;
    case 7:
        DivisibleBy7(value, divisible);
        break;
    case 8:
        DivisibleBy8(value, divisible);
        break;
    case 9:
        DivisibleBy9(value, divisible);
        break;
    case 10:
        DivisibleBy10(value, divisible);
        break;
    default:
        break;
    }
    return divisible;
}

} // namespace bitorama
