#pragma once
// Counting and shifting by one step: +1, −1, ·2 and :2 on the register's value
// (0 ... 2^63 - 1), what a step changed in the bits and in the shown texts,
// and one German sentence that says what happened, or why it cannot happen.

#include <cstdint>
#include <string>
#include <string_view>

namespace bitorama {

enum class NumberStep { PlusOne, MinusOne, Double, Halve };

// The step as its button and its sentence write it: "+1", "−1", "·2", ":2".
std::string_view StepCaption(NumberStep step);

// What changed from one value to another, as each display shows it. The text
// marks count characters from the right end of the text shown for the new
// value (bit j: the j-th character from the right), because a step may make
// the text longer or shorter and the right ends stay aligned: a character is
// marked where the old text had another one or none (so 999 + 1 marks all of
// "1.000", dot included).
struct ChangeMarks {
    std::uint64_t bits = 0;    // bit n: Bit n changed (old XOR new)
    std::uint32_t decimal = 0; // in GroupedDecimalText (the total), dots counted
    std::uint32_t hex = 0;     // in HexText (HEXEdit)
};
ChangeMarks MarksBetween(std::int64_t before, std::int64_t after);

// The result of a step. A refused step leaves the value as it was, marks
// nothing and says in text why; a step made gives the new value, its marks
// and in text the sentence that explains it.
struct StepOutcome {
    bool done = false;
    std::int64_t value = 0;
    ChangeMarks marks;
    std::string text;
};
StepOutcome TakeStep(std::int64_t value, NumberStep step);

} // namespace bitorama
