#pragma once
// The nine divisibility tests. Apart from 7 they apply the school rules to
// the decimal digits (or to bit 0) instead of dividing.

#include "register/bit_register.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bitorama {

int DigitSum(std::string_view decimalText);

// 2 reads bit 0 from its indicator, so it needs the register and the display.
void DivisibleBy2(const NumberRegister& reg, const Display& display, bool& divisible);
void DivisibleBy3(std::int64_t value, bool& divisible);
void DivisibleBy4(std::int64_t value, bool& divisible);
void DivisibleBy5(std::int64_t value, bool& divisible);
void DivisibleBy6(std::int64_t value, bool& divisible);
void DivisibleBy7(std::int64_t value, bool& divisible);
void DivisibleBy8(std::int64_t value, bool& divisible);
void DivisibleBy9(std::int64_t value, bool& divisible);
void DivisibleBy10(std::int64_t value, bool& divisible);

// Runs the test for divisor d (2 ... 10) on TotalValue.
bool RunDivisibilityTest(int divisor, const NumberRegister& reg, const Display& display);

struct DivisibilityVerdict {
    bool Divisible = false;
    std::string Working; // the rule applied to the value, in German
};

// Runs the test for divisor d (2 ... 10) as RunDivisibilityTest does, and
// writes out how its rule decides for this value: the same digits, digit sum,
// bit 0 or division, and the same "greater than 0" conditions, ending in the
// remainder or the condition that settles the verdict.
DivisibilityVerdict RunDivisibilityTestWithWorking(int divisor, const NumberRegister& reg,
                                                   const Display& display);

} // namespace bitorama
