/*
 * Decides whether the register's total is divisible by a divisor from 2 to 10, and writes out in
 * German how that decision was reached. RunDivisibilityTest switches on the divisor to one
 * DivisibleByN function, which reports through a bool reference. Most of these apply a school rule
 * to the decimal text from PlainDecimalText; the test for 2 reads bit 0 from the display, and the
 * test for 7 divides. RunDivisibilityTestWithWorking pairs that verdict with the text from
 * Working, which repeats each rule's conditions, so a change to one rule has to be made in both
 * places.
 */
#include "divisibility/divisibility_rules.h"

#include "register/number_texts.h"

#include <string>
#include <string_view>

namespace bitorama {

namespace {

// The number formed by the last `count` digits of a decimal text.
int LastDigits(const std::string& s, std::size_t count) {
    int number = 0;
    // Callers pass a count no larger than the text's length, because the start index is unsigned;
    // with "1316" and count 2 the loop reads "1" and "6" and builds 16.
    for (std::size_t i = s.size() - count; i < s.size(); ++i) {
        number = number * 10 + (s[i] - '0');
    }
    return number;
}

// "9 + 2 + 2 + ... + 7 = 88"; a single digit is its own digit sum.
std::string DigitSumText(const std::string& s) {
    // Returning the lone digit keeps the text from reading "7 = 7".
    if (s.size() == 1) {
        return s;
    }
    std::string text;
    for (const char c : s) {
        if (!text.empty()) {
            text += " + ";
        }
        text += c;
    }
    // For "88" this gives "8 + 8 = 16".
    return text + " = " + PlainDecimalText(DigitSum(s));
}

// "807 : 8 = 100 Rest 7"
std::string DivisionText(std::int64_t dividend, int divisor) {
    // Uses integer quotient and remainder, so 16 and 3 give "= 5 Rest 1".
    return GroupedDecimalText(dividend) + " : " + PlainDecimalText(divisor) + " = " +
           GroupedDecimalText(dividend / divisor) + " Rest " + PlainDecimalText(dividend % divisor);
}

// 4 and 8 accept a one-digit number only from a list.
std::string SingleDigitText(const std::string& s, int divisor, bool listed, std::string_view list) {
    std::string text = "einstellige Zahl " + s;
    if (listed) {
        return text + " zählt als durch " + PlainDecimalText(divisor) + " teilbar";
    }
    return text + " zählt nicht als durch " + PlainDecimalText(divisor) + " teilbar, nur " +
           std::string(list);
}

// Mirrors DivisibleBy2 ... DivisibleBy10 step by step: the same text, digits,
// digit sum, bit 0 and "greater than 0" conditions, so the working ends in
// what decided the verdict beside it.
std::string Working(int divisor, const NumberRegister& reg, const Display& display) {
    const std::int64_t value = reg.TotalValue;
    const std::string s = PlainDecimalText(value);
    // The "greater than 0" condition as a sentence of its own: after a
    // division it follows a semicolon, after a clause ", und".
    const std::string positive =
        value > 0 ? "die Zahl ist größer als 0" : "die Zahl ist nicht größer als 0";
    const std::string last(1, s.back());
    switch (divisor) {
    case 2:
        // As in DivisibleBy2, a set bit 0 alone gives false, so the text stops there; a clear bit
        // leaves the positivity condition to decide.
        if (IsSet(display, 0)) {
            return "Bit 0 ist 1";
        }
        return "Bit 0 ist 0, und " + positive;
    case 3:
    case 9: {
        const int sum = DigitSum(s);
        std::string text = "Quersumme " + DigitSumText(s) + "; " + DivisionText(sum, divisor);
        // Only DivisibleBy3 also needs the value to be positive, and only once the digit sum
        // passes, so the clause is added just then; the test for 9 has no such condition.
        if (divisor == 3 && sum % 3 == 0) {
            text += "; " + positive;
        }
        return text;
    }
    case 4:
        if (s.size() > 1) {
            return "letzte zwei Ziffern " + s.substr(s.size() - 2) + "; " +
                   DivisionText(LastDigits(s, 2), 4);
        }
        // Only 4 and 8 count among single digits, so "2" is reported as not divisible even though
        // 2 % 4 is not what decides.
        return SingleDigitText(s, 4, s == "4" || s == "8", "4 und 8");
    case 5:
        if (last == "0" || last == "5") {
            return "letzte Ziffer ist " + last + ", und " + positive;
        }
        return "letzte Ziffer " + last + " ist weder 0 noch 5";
    case 6:
        return "Quersumme " + DigitSumText(s) +
               (DigitSum(s) % 3 == 0 ? ", durch 3 teilbar" : ", nicht durch 3 teilbar") +
               (value % 2 == 0 ? ", und die Zahl ist gerade" : ", und die Zahl ist ungerade");
    case 7:
        return DivisionText(value, 7);
    case 8:
        // With three or more digits the last three decide; with two digits both do. For 1016 the
        // last three are "016", and 16 : 8 leaves remainder 0.
        if (s.size() > 2) {
            return "letzte drei Ziffern " + s.substr(s.size() - 3) + "; " +
                   DivisionText(LastDigits(s, 3), 8);
        }
        if (s.size() == 2) {
            return "letzte zwei Ziffern " + s + "; " + DivisionText(LastDigits(s, 2), 8);
        }
        return SingleDigitText(s, 8, s == "8", "8");
    case 10:
        if (last == "0") {
            return "letzte Ziffer ist 0, und " + positive;
        }
        return "letzte Ziffer " + last + " ist nicht 0";
    default:
        // Any other divisor gets an empty working, just as RunDivisibilityTest returns false for
        // it.
        return {};
    }
}

} // namespace

// Expects only digit characters; "1016" sums to 8.
int DigitSum(std::string_view decimalText) {
    int sum = 0;
    for (const char c : decimalText) {
        sum += c - '0';
    }
    return sum;
}

void DivisibleBy2(const NumberRegister& reg, const Display& display, bool& divisible) {
    // A clear bit 0 means an even number, and the second condition keeps 0 itself out.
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
    // Combines the rule for 3 with evenness, but without the "greater than 0" condition that
    // DivisibleBy3 has.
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
    // Stays false for any divisor outside the cases below.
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

DivisibilityVerdict RunDivisibilityTestWithWorking(int divisor, const NumberRegister& reg,
                                                   const Display& display) {
    // The verdict and the working are computed separately, but both read the same reg.TotalValue
    // and display.
    return {RunDivisibilityTest(divisor, reg, display), Working(divisor, reg, display)};
}

} // namespace bitorama
