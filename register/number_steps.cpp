/*
 * Steps the register value by +1, −1, ·2 or :2 and describes the step in one German sentence.
 * TakeStep first refuses a negative value or a step that would leave 0 … 2^63 − 1. It then
 * computes the new value and its sentence, with ChainSentence describing the carry or borrow of
 * ±1. Finally MarksBetween compares old and new value: bit by bit, and character by character in
 * the grouped decimal and hex texts, aligned at their right ends. A refused step keeps the value,
 * marks nothing and leaves done false.
 */
#include "register/number_steps.h"

#include "register/number_texts.h"

#include <bit>
#include <cstddef>
#include <limits>

namespace bitorama {

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max(); // 2^63 - 1
// Bit 62 is the highest of the 63 value bits; doubling any value with it set would pass Largest.
constexpr std::int64_t TopBit = std::int64_t{1} << 62;

// Marks, from the right, the characters of after that differ from the
// character of before at the same distance from the right end.
std::uint32_t MarksFromRight(const std::string& before, const std::string& after) {
    std::uint32_t marks = 0;
    // Only the rightmost 32 characters fit the mask. The longest texts are the 25 characters of
    // grouped Largest (19 digits, 6 dots) and 16 hex digits.
    for (std::size_t j = 0; j < after.size() && j < 32; ++j) {
        const char now = after[after.size() - 1 - j];
        // Positions beyond the old text count as changed. For "999" to "1.000", j = 0 to 2 compare
        // '0' with '9', and j = 3 and 4 lie beyond "999", giving 0b11111.
        if (j >= before.size() || before[before.size() - 1 - j] != now) {
            marks |= std::uint32_t{1} << j;
        }
    }
    return marks;
}

std::string BitName(int n) {
    return "Bit " + PlainDecimalText(n);
}

// The carry of +1 and the borrow of −1 read alike: a run of equal bits from
// Bit 0 up flips, and the bit above it takes the run's old state.
// "Bit 0 bis Bit 2 waren 1 und werden 0, Bit 3 wird 1."
std::string ChainSentence(std::string_view caption, int run, char was) {
    // For run 3 and was '1': "+1: Bit 0 bis Bit 2 waren 1 und werden 0, Bit 3 wird 1."
    const char becomes = was == '1' ? '0' : '1';
    std::string sentence(caption);
    sentence += ": ";
    // A run of 0 skips the flip clause, e.g. 4 + 1 gives "+1: Bit 0 wird 1."
    if (run == 1) {
        sentence += "Bit 0 war ";
        sentence += was;
        sentence += " und wird ";
        sentence += becomes;
        sentence += ", ";
    } else if (run > 1) {
        sentence += "Bit 0 bis " + BitName(run - 1) + " waren ";
        sentence += was;
        sentence += " und werden ";
        sentence += becomes;
        sentence += ", ";
    }
    sentence += BitName(run) + " wird ";
    sentence += was;
    sentence += '.';
    return sentence;
}

// Halve is never refused, so it yields the empty string.
std::string Refusal(NumberStep step, std::int64_t value) {
    switch (step) {
    case NumberStep::PlusOne:
        return "+1 geht nicht: " + GroupedDecimalText(Largest) +
               " ist die größte Zahl, die die 63 Bits darstellen können; alle Bits sind schon 1.";
    case NumberStep::MinusOne:
        return "−1 geht nicht: Die Zahl ist schon 0, und eine negative Zahl können die 63 Bits "
               "nicht darstellen.";
    case NumberStep::Double:
        return "·2 geht nicht: Bit 62 ist 1 und hätte links keinen Platz mehr; das Doppelte von " +
               GroupedDecimalText(value) + " ist größer als " + GroupedDecimalText(Largest) + ".";
    case NumberStep::Halve:
        break;
    }
    return {};
}

} // namespace

std::string_view StepCaption(NumberStep step) {
    switch (step) {
    case NumberStep::PlusOne:
        return "+1";
    case NumberStep::MinusOne:
        return "−1";
    case NumberStep::Double:
        return "·2";
    case NumberStep::Halve:
        return ":2";
    }
    return {};
}

ChangeMarks MarksBetween(std::int64_t before, std::int64_t after) {
    ChangeMarks marks;
    // Old XOR new sets exactly the changed bits; for 3 to 4 that is 0b111.
    marks.bits = static_cast<std::uint64_t>(before) ^ static_cast<std::uint64_t>(after);
    marks.decimal = MarksFromRight(GroupedDecimalText(before), GroupedDecimalText(after));
    marks.hex = MarksFromRight(HexText(before), HexText(after));
    return marks;
}

StepOutcome TakeStep(std::int64_t value, NumberStep step) {
    StepOutcome outcome;
    outcome.value = value;
    if (value < 0) {
        // The register never holds one; nothing to count from.
        outcome.text = "Die Zahl liegt nicht zwischen 0 und " + GroupedDecimalText(Largest) + ".";
        return outcome;
    }
    // Below Bit 62 the value is under 2^62, so value * 2 stays within Largest and cannot overflow.
    const bool refused = (step == NumberStep::PlusOne && value == Largest) ||
                         (step == NumberStep::MinusOne && value == 0) ||
                         (step == NumberStep::Double && (value & TopBit) != 0);
    if (refused) {
        outcome.text = Refusal(step, value);
        return outcome;
    }

    const auto bits = static_cast<std::uint64_t>(value);
    const std::string_view caption = StepCaption(step);
    switch (step) {
    case NumberStep::PlusOne:
        outcome.value = value + 1;
        // countr_one counts the trailing ones the carry clears; since value < Largest the run is
        // at most 62, so Bit run exists. For 7 (0b111) the run is 3.
        outcome.text = ChainSentence(caption, std::countr_one(bits), '1');
        break;
    case NumberStep::MinusOne:
        outcome.value = value - 1;
        // value > 0 keeps countr_zero at 62 or less. For 8 the run is 3: "−1: Bit 0 bis Bit 2
        // waren 0 und werden 1, Bit 3 wird 0."
        outcome.text = ChainSentence(caption, std::countr_zero(bits), '0');
        break;
    case NumberStep::Double:
        outcome.value = value * 2;
        if (value == 0) {
            outcome.text = "·2: Kein Bit ist 1, also bleibt es bei 0.";
        } else {
            outcome.text = "·2: Jedes Bit rückt eine Stelle nach links; aus " +
                           GroupedDecimalText(value) + " wird " +
                           GroupedDecimalText(outcome.value) + ".";
        }
        break;
    case NumberStep::Halve:
        // For a non-negative value, / rounds down and % gives Bit 0, e.g. 7 : 2 = 3 Rest 1.
        outcome.value = value / 2;
        // The remainder of the division taught in class is the bit that the
        // shift to the right drops.
        outcome.text = ":2: " + GroupedDecimalText(value) +
                       " : 2 = " + GroupedDecimalText(outcome.value) + " Rest " +
                       PlainDecimalText(value % 2) + "; das Bit 0 fällt heraus.";
        break;
    }
    outcome.done = true;
    // Marks are computed only for a step that was made.
    outcome.marks = MarksBetween(value, outcome.value);
    return outcome;
}

} // namespace bitorama
