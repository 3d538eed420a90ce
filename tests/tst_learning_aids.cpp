// The learning aids: a step of +1, −1, ·2 or :2 with what it changed in the
// bits and in the texts on screen and the sentence that explains it, and the
// number words split into parts, each pointing at its digits.

#include "register/bit_register.h"
#include "register/group_words.h"
#include "register/number_steps.h"
#include "register/number_texts.h"
#include "register/number_words.h"
#include "register/word_parts.h"
#include "register_fixture.h"

#include <QTest>

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace bitorama;

namespace {

// The largest value a test hands to a step: 2^63 − 1, the value whose 63 low bits are all 1.
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
// The four steps that stepsMarkWhatChanged tries on every value, in this order.
constexpr std::array<NumberStep, 4> Steps = {NumberStep::PlusOne, NumberStep::MinusOne,
                                             NumberStep::Double, NumberStep::Halve};

// Picks the list that valuesOf builds; the rows of addValueSets carry it as an int, so each test
// turns it back with ValueSet(set).
enum ValueSet { PowersOfTwo, RandomMagnitudes, GroupPatterns };

std::vector<std::int64_t> valuesOf(ValueSet set) {
    std::vector<std::int64_t> values;
    // A fixed seed with a generator built anew on each call, so every test that asks for the same
    // set gets the same values in the same order and a failure repeats.
    std::mt19937_64 random(20240611);
    switch (set) {
    case PowersOfTwo:
        // For each k, 2^k − 1 and 2^k: for k = 3 these are 7 (0111) and 8 (1000), the values where
        // +1 carries through every low bit and −1 borrows through them; k = 0 gives 0 and 1.
        for (int k = 0; k <= 62; ++k) {
            values.push_back((std::int64_t{1} << k) - 1);
            values.push_back(std::int64_t{1} << k);
        }
        // 2^63 is outside the int64 range, so the loop stops at k = 62 and the top edge is pushed
        // as Largest itself.
        values.push_back(Largest);
        break;
    case RandomMagnitudes:
        // A random mask over a random bit width: every magnitude alike.
        for (int i = 0; i < 3000; ++i) {
            // A width of 1 ... 63, so the mask never reaches bit 63 and every value is
            // non-negative.
            const int width = static_cast<int>(random() % 63) + 1;
            values.push_back(
                static_cast<std::int64_t>(random() & ((std::uint64_t{1} << width) - 1)));
        }
        break;
    case GroupPatterns:
        // Groups of three digits that are 000 (unspoken), 001 (the singular
        // word) or 999 (a decimal carry through the group), or anything.
        for (int i = 0; i < 3000; ++i) {
            // Seven decimal groups built from the top down: one digit and then six groups of
            // three, so at most 19 digits.
            std::uint64_t value = 0;
            for (int group = 0; group < 7; ++group) {
                const std::uint64_t limit = group == 0 ? 10 : 1000; // the top group is 0 ... 9
                const std::uint64_t choices[] = {0, 1, limit - 1, random() % limit};
                // Each group is 0, 1, its largest value or anything below limit, each with the
                // same chance; for example the choices 1, 0, 999, … give 1.000.999…
                value = value * 1000 + choices[random() % 4];
            }
            // Values above 2^63 − 1, such as a top digit of 9 followed by 999 groups, are dropped,
            // so this set holds fewer than 3000 values.
            if (value <= std::uint64_t(Largest)) {
                values.push_back(static_cast<std::int64_t>(value));
            }
        }
        break;
    }
    return values;
}

// The shared data function of the two tests that run over all three value sets, one row per set.
void addValueSets() {
    QTest::addColumn<int>("set");
    QTest::newRow("2^k - 1 and 2^k, k = 0 ... 62, and 2^63 - 1") << int(PowersOfTwo);
    QTest::newRow("random magnitudes") << int(RandomMagnitudes);
    QTest::newRow("groups of 000, 001, 999 or any") << int(GroupPatterns);
}

// Marks, from the right end, the characters of after that differ from
// before's at the same distance from the right, or that before lacks.
std::uint32_t differingFromRight(const std::string& before, const std::string& after) {
    // Bit j stands for the j-th character from the right; for before "99" and after "100" all
    // three bits are set (0b111), two for the changed digits and one for the digit before lacks.
    std::uint32_t marks = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    // Only after's characters are walked, so characters of a longer before that after no longer
    // has are never marked.
    for (std::size_t j = 0; j < after.size(); ++j) {
        if (j >= shorter || before.rbegin()[std::ptrdiff_t(j)] != after.rbegin()[std::ptrdiff_t(j)])
            marks |= std::uint32_t{1} << j;
    }
    return marks;
}

// The failure location: the value and the caption of the step taken on it.
QString where(std::int64_t value, NumberStep step) {
    return QString("%1 %2").arg(value).arg(q(std::string(StepCaption(step))));
}

// Places count from 1 at the right end; places 4 ... 6 of "5000043" start at index 7 − 6 = 1 and
// read "000" as 0. highPlace must not exceed the length of plain.
std::int64_t digitsAt(const std::string& plain, int lowPlace, int highPlace) {
    const std::size_t first = plain.size() - std::size_t(highPlace);
    return std::stoll(plain.substr(first, std::size_t(highPlace - lowPlace + 1)));
}

// 10^exponent by repeated multiplication; lowPlace is at most 19, so the largest exponent used is
// 18, which still fits in int64.
std::int64_t tenTo(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The parts' texts joined by single spaces; with spokenOnly the unspoken parts are left out, which
// is how the spelled word is compared.
QString joined(const std::vector<WordPart>& parts, bool spokenOnly) {
    QStringList texts;
    for (const WordPart& part : parts) {
        if (!spokenOnly || part.spoken)
            texts << q(part.text);
    }
    return texts.join(' ');
}

// What every list of parts must hold for value: the parts cover each place
// once, highest first, each starting and ending at a group boundary (so every
// group lies in exactly one part); each part's value is its digits with their
// weight; exactly the zero groups below the leading one are unspoken; the
// marks in the total show exactly the part's digits; and a note stands for
// each group whose last two digits German speaks ones first.
void checkParts(const std::vector<WordPart>& parts, std::int64_t value, const QString& list) {
    // Both texts of the same value: plain for reading digits by place, grouped for checking the
    // marks, which count characters including the separators.
    const std::string plain = PlainDecimalText(value);
    const std::string grouped = GroupedDecimalText(value);
    const int digits = int(plain.size());
    // The index of the leading group: 7 digits give (7 − 1) / 3 = 2, so groups 0, 1 and 2.
    const int top = (digits - 1) / 3;
    const QString at = QString("%1, %2").arg(value).arg(list);
    QVERIFY2(!parts.empty(), qPrintable(at));
    // The first part starts at the highest place and the last ends at place 1, so the list spans
    // the whole number.
    QCOMPARE(parts.front().highPlace, digits);
    QCOMPARE(parts.back().lowPlace, 1);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const WordPart& part = parts[i];
        const QString in = at + ", part " + q(part.label);
        if (i > 0)
            QVERIFY2(part.highPlace == parts[i - 1].lowPlace - 1, qPrintable(in));
        // Parts begin and end on group boundaries; for the leading group of 5000043 (group 2)
        // lowPlace is 7 and highPlace is min(9, 7) = 7.
        QVERIFY2(part.lowPlace == 3 * part.lowGroup + 1, qPrintable(in));
        QVERIFY2(part.highPlace == std::min(3 * part.highGroup + 3, digits), qPrintable(in));
        QVERIFY2(part.lowGroup <= part.highGroup, qPrintable(in));

        // The digits weighted by their place: places 4 ... 6 of 387904 give 387 · 10^3 = 387000.
        const std::int64_t expected =
            digitsAt(plain, part.lowPlace, part.highPlace) * tenTo(part.lowPlace - 1);
        QVERIFY2(part.value == expected, qPrintable(in));
        sum += part.value;

        // A part is unspoken only if it is a single group below the leading one and all its digits
        // are zero; for 0 the only group is the leading one, so it stays spoken.
        const bool zeroGroup = part.lowGroup == part.highGroup && part.highGroup < top &&
                               digitsAt(plain, part.lowPlace, part.highPlace) == 0;
        QVERIFY2(part.spoken == !zeroGroup, qPrintable(in));
        // The check of the inner groups is skipped for 0, whose one group is all zero and yet
        // spoken.
        if (part.spoken) {
            QVERIFY2(part.label == part.text, qPrintable(in));
            // A spoken part leaves out no zero group inside it.
            for (int g = part.lowGroup; g <= part.highGroup && value != 0; ++g)
                QVERIFY2(digitsAt(plain, 3 * g + 1, std::min(3 * g + 3, digits)) != 0,
                         qPrintable(in));
        } else {
            // An unspoken label starts with its zero digit and ends with the note that it is not
            // spoken.
            QVERIFY2(q(part.label).startsWith("0") &&
                         q(part.label).endsWith(" — wird nicht gesprochen"),
                     qPrintable(in));
        }

        // The characters of the grouped text under the part's marks, gathered from the right and
        // prepended so they end up in reading order.
        QString marked;
        const std::uint32_t marks = GroupedDecimalMarks(part.lowPlace, part.highPlace);
        for (std::size_t j = 0; j < grouped.size(); ++j) {
            if (marks >> j & 1U)
                marked.prepend(QChar(grouped.rbegin()[std::ptrdiff_t(j)]));
        }
        // No separator at either end: the marks take the dots inside the part but none at its
        // edges.
        QVERIFY2(!marked.startsWith('.') && !marked.endsWith('.'), qPrintable(in));
        const std::size_t first = plain.size() - std::size_t(part.highPlace);
        // With its dots removed, the marked text must be exactly the part's digits.
        QCOMPARE(marked.remove('.'),
                 q(plain.substr(first, std::size_t(part.highPlace - part.lowPlace + 1))));

        // The expected notes, highest group first, in the order the part's notes must come.
        std::vector<QString> notes;
        for (int g = part.highGroup; g >= part.lowGroup; --g) {
            // The last two digits of group g; a one-digit leading group gives just that digit, too
            // small for a note.
            const std::int64_t lastTwo = digitsAt(plain, 3 * g + 1, std::min(3 * g + 2, digits));
            // 13 ... 99 without the round tens: 43 gives "erst 3 Einer, dann 4 Zehner", 113 gives
            // a note for 13, while 12 and 40 give none.
            if (lastTwo >= 13 && lastTwo % 10 != 0)
                notes.push_back(
                    QString(": erst %1 Einer, dann %2 Zehner").arg(lastTwo % 10).arg(lastTwo / 10));
        }
        QVERIFY2(part.onesFirst.size() == notes.size(), qPrintable(in));
        // In the spelled list the word in front of each note's suffix must appear in the part's
        // text, such as "sechsundachtzig" inside "sechshundertsechsundachtzig Billionen".
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const QString note = q(part.onesFirst[n]);
            QVERIFY2(note.endsWith(notes[n]), qPrintable(in + ": " + note));
            // The spelled-out word carries the very word the note names.
            if (list == "spelled")
                QVERIFY2(q(part.text).contains(note.left(note.size() - notes[n].size())),
                         qPrintable(in + ": " + note));
        }
    }
    // Together with the per-part values, a sum equal to value shows that the parts account for
    // every digit.
    QVERIFY2(sum == value, qPrintable(at));
}

} // namespace

// Qt test class; each slot with a matching _data slot runs once for every row that slot adds.
class TestLearningAids : public QObject {
    Q_OBJECT

private slots:
    void stepsMarkWhatChanged_data() { addValueSets(); }
    void stepsMarkWhatChanged();
    void refusalsAtTheLimits_data();
    void refusalsAtTheLimits();
    void sentences_data();
    void sentences();
    void wordPartsPartitionTheWords_data() { addValueSets(); }
    void wordPartsPartitionTheWords();
    void wordParts_data();
    void wordParts();
};

// Each step against plain arithmetic, and its marks against the texts the
// register shows before and after it (the total and HEXEdit).
void TestLearningAids::stepsMarkWhatChanged() {
    QFETCH(int, set);
    RegisterFixture fixture;
    for (const std::int64_t value : valuesOf(ValueSet(set))) {
        // The texts the register shows for value, taken before any step so that each step's marks
        // can be compared against them.
        LoadValue(fixture.reg, fixture.display, value);
        const std::string totalBefore = fixture.display.SumValueLabel;
        const std::string hexBefore = fixture.display.HEXEdit;
        // The value as unsigned, so that expected is computed without signed overflow; Largest + 1
        // is computed but never checked, since that step is refused.
        const auto bits = std::uint64_t(value);
        for (const NumberStep step : Steps) {
            const StepOutcome outcome = TakeStep(value, step);
            const QString at = where(value, step);
            std::uint64_t expected = 0;
            bool possible = true;
            switch (step) {
            case NumberStep::PlusOne:
                // +1 is refused only at 2^63 − 1, where all 63 bits are already 1.
                possible = value != Largest;
                expected = bits + 1;
                break;
            case NumberStep::MinusOne:
                // −1 is refused only at 0, which has no smaller non-negative value.
                possible = value != 0;
                expected = bits - 1;
                break;
            case NumberStep::Double:
                // Doubling is possible only below 2^62; from 2^62 upward bit 62 is set and would
                // move to bit 63.
                possible = bits < (std::uint64_t{1} << 62);
                expected = bits << 1;
                break;
            case NumberStep::Halve:
                // Halving never fails for a non-negative value, so possible stays true.
                expected = bits >> 1;
                break;
            }
            // Each outcome carries a text, the explaining sentence or the reason for the refusal.
            QVERIFY2(outcome.done == possible, qPrintable(at));
            QVERIFY2(!outcome.text.empty(), qPrintable(at));
            if (!possible) {
                QVERIFY2(outcome.value == value, qPrintable(at));
                QVERIFY2(outcome.marks.bits == 0 && outcome.marks.decimal == 0 &&
                             outcome.marks.hex == 0,
                         qPrintable(at));
                continue;
            }
            QVERIFY2(std::uint64_t(outcome.value) == expected, qPrintable(at));
            // The marked bits are exactly the bits that change: 7 → 8 gives 0111 ^ 1000 = 1111.
            QVERIFY2(outcome.marks.bits == (bits ^ expected), qPrintable(at));
            // +1 flips the run of trailing ones and the zero above it: 7 has three trailing ones,
            // so four marks.
            if (step == NumberStep::PlusOne)
                QVERIFY2(std::popcount(outcome.marks.bits) == std::countr_one(bits) + 1,
                         qPrintable(at));
            // −1 flips the run of trailing zeros and the one above it: 8 has three trailing zeros,
            // so four marks.
            if (step == NumberStep::MinusOne)
                QVERIFY2(std::popcount(outcome.marks.bits) == std::countr_zero(bits) + 1,
                         qPrintable(at));

            // Loading the new value gives the texts after the step, which differingFromRight
            // compares with the ones taken before.
            LoadValue(fixture.reg, fixture.display, outcome.value);
            QVERIFY2(outcome.marks.decimal ==
                         differingFromRight(totalBefore, fixture.display.SumValueLabel),
                     qPrintable(at + " -> " + q(fixture.display.SumValueLabel)));
            QVERIFY2(outcome.marks.hex == differingFromRight(hexBefore, fixture.display.HEXEdit),
                     qPrintable(at + " -> " + q(fixture.display.HEXEdit)));
            // Puts value back into the register before the next step.
            LoadValue(fixture.reg, fixture.display, value);
        }
    }
}

// Rows where TakeStep must refuse, each with the exact message it must give.
void TestLearningAids::refusalsAtTheLimits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("0 - 1") << qint64(0) << int(NumberStep::MinusOne)
                           << "−1 geht nicht: Die Zahl ist schon 0, und eine negative Zahl "
                              "können die 63 Bits nicht darstellen.";
    QTest::newRow("(2^63 - 1) + 1")
        << qint64(Largest) << int(NumberStep::PlusOne)
        << "+1 geht nicht: 9.223.372.036.854.775.807 ist die größte Zahl, die die 63 Bits "
           "darstellen können; alle Bits sind schon 1.";
    QTest::newRow("2^62 * 2") << (qint64(1) << 62) << int(NumberStep::Double)
                              << "·2 geht nicht: Bit 62 ist 1 und hätte links keinen Platz "
                                 "mehr; das Doppelte von 4.611.686.018.427.387.904 ist größer "
                                 "als 9.223.372.036.854.775.807.";
    QTest::newRow("(2^63 - 1) * 2") << qint64(Largest) << int(NumberStep::Double)
                                    << "·2 geht nicht: Bit 62 ist 1 und hätte links keinen "
                                       "Platz mehr; das Doppelte von 9.223.372.036.854.775.807 "
                                       "ist größer als 9.223.372.036.854.775.807.";
    // A value outside 0 ... 2^63 − 1 gets a range message instead of a message about the step.
    QTest::newRow("a negative value, which the register never holds")
        << qint64(-1) << int(NumberStep::Halve)
        << "Die Zahl liegt nicht zwischen 0 und 9.223.372.036.854.775.807.";
}

void TestLearningAids::refusalsAtTheLimits() {
    QFETCH(qint64, value);
    QFETCH(int, step);
    QFETCH(QString, message);
    // TakeStep gets the raw value with no register load, so the negative row reaches it unchanged.
    const StepOutcome outcome = TakeStep(value, NumberStep(step));
    QVERIFY(!outcome.done);
    QCOMPARE(outcome.value, value);
    QCOMPARE(outcome.marks.bits, std::uint64_t{0});
    QCOMPARE(outcome.marks.decimal, std::uint32_t{0});
    QCOMPARE(outcome.marks.hex, std::uint32_t{0});
    QCOMPARE(q(outcome.text), message);
}

// The exact sentences of successful steps; a carry or borrow names the range of bits it runs
// through.
void TestLearningAids::sentences_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("sentence");
    const int plus = int(NumberStep::PlusOne);
    const int minus = int(NumberStep::MinusOne);
    const int twice = int(NumberStep::Double);
    const int half = int(NumberStep::Halve);
    QTest::newRow("+1 on an even number") << qint64(36) << plus << "+1: Bit 0 wird 1.";
    QTest::newRow("+1 carries once")
        << qint64(37) << plus << "+1: Bit 0 war 1 und wird 0, Bit 1 wird 1.";
    // 7 is 111, so +1 clears bits 0 to 2 and sets bit 3.
    QTest::newRow("+1 carries through three bits")
        << qint64(7) << plus << "+1: Bit 0 bis Bit 2 waren 1 und werden 0, Bit 3 wird 1.";
    // 2^62 − 1 has 62 ones, so the carry runs through bits 0 to 61 into bit 62, the highest bit.
    QTest::newRow("+1 carries into bit 62")
        << (qint64(1) << 62) - 1 << plus
        << "+1: Bit 0 bis Bit 61 waren 1 und werden 0, Bit 62 wird 1.";
    QTest::newRow("-1 on an odd number") << qint64(37) << minus << "−1: Bit 0 wird 0.";
    QTest::newRow("-1 borrows once")
        << qint64(38) << minus << "−1: Bit 0 war 0 und wird 1, Bit 1 wird 0.";
    QTest::newRow("-1 borrows through three bits")
        << qint64(8) << minus << "−1: Bit 0 bis Bit 2 waren 0 und werden 1, Bit 3 wird 0.";
    QTest::newRow("*2") << qint64(37) << twice
                        << "·2: Jedes Bit rückt eine Stelle nach links; aus 37 wird 74.";
    QTest::newRow("*2 with grouped numbers")
        << qint64(1234567) << twice
        << "·2: Jedes Bit rückt eine Stelle nach links; aus 1.234.567 wird 2.469.134.";
    // Doubling 0 is allowed and gets its own sentence, since no bit moves.
    QTest::newRow("*2 of 0") << qint64(0) << twice << "·2: Kein Bit ist 1, also bleibt es bei 0.";
    QTest::newRow(":2 of an odd number")
        << qint64(75) << half << ":2: 75 : 2 = 37 Rest 1; das Bit 0 fällt heraus.";
    QTest::newRow(":2 of an even number")
        << qint64(74) << half << ":2: 74 : 2 = 37 Rest 0; das Bit 0 fällt heraus.";
    QTest::newRow(":2 of 1") << qint64(1) << half
                             << ":2: 1 : 2 = 0 Rest 1; das Bit 0 fällt heraus.";
    // Halving the largest value shows both numbers grouped and the remainder 1.
    QTest::newRow(":2 of the largest")
        << qint64(Largest) << half
        << ":2: 9.223.372.036.854.775.807 : 2 = 4.611.686.018.427.387.903 Rest 1; das Bit 0 "
           "fällt heraus.";
}

void TestLearningAids::sentences() {
    QFETCH(qint64, value);
    QFETCH(int, step);
    QFETCH(QString, sentence);
    // Every row here is a step that succeeds, so done must be true.
    const StepOutcome outcome = TakeStep(value, NumberStep(step));
    QVERIFY(outcome.done);
    QCOMPARE(q(outcome.text), sentence);
}

// Both lists against the words the program shows (WordLabel as a click writes
// it, the spelled-out word) and against the digits of the value.
void TestLearningAids::wordPartsPartitionTheWords() {
    QFETCH(int, set);
    for (const std::int64_t value : valuesOf(ValueSet(set))) {
        // A fresh Display for each value, so no label is left over from the value before.
        Display display;
        RefreshGroupDisplay(display, PlainDecimalText(value));
        const std::vector<WordPart> groupParts = GroupWordParts(value);
        // With spokenOnly false, the texts of all parts, the unspoken ones included, must join to
        // the label the group display shows.
        QCOMPARE(joined(groupParts, false), q(display.WordLabel));
        checkParts(groupParts, value, "group words");
        // QVERIFY inside checkParts only leaves checkParts, so this stops the loop at the first
        // failing value instead of reporting thousands more.
        if (QTest::currentTestFailed())
            return;

        const std::vector<WordPart> spelledParts = SpelledWordParts(value);
        // The spelled word is made of the spoken parts alone.
        QCOMPARE(joined(spelledParts, true), q(SpelledOutNumber(value)));
        // In the spelled list, a spoken part has text and an unspoken part has none.
        for (const WordPart& part : spelledParts)
            QVERIFY2(part.spoken != part.text.empty(), qPrintable(q(part.label)));
        checkParts(spelledParts, value, "spelled");
        if (QTest::currentTestFailed())
            return;
    }
}

void TestLearningAids::wordParts_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<bool>("spelled");
    // One entry per part, in order; each entry holds its fields joined by " | ".
    QTest::addColumn<QStringList>("parts"); // label | accessible text | notes
    const qint64 top = qint64(1) << 62;
    // 2^62 = 4.611.686.018.427.387.904, the largest value that can still be doubled.
    QTest::newRow("2^62, group words")
        << top << false
        << QStringList{"4 Trillionen | 4 Trillionen: Stelle 19",
                       "611 Billiarden | 611 Billiarden: Stellen 16 bis 18",
                       "686 Billionen | 686 Billionen: Stellen 13 bis 15 | sechsundachtzig: erst "
                       "6 Einer, dann 8 Zehner",
                       "018 Milliarden | 018 Milliarden: Stellen 10 bis 12 | achtzehn: erst 8 "
                       "Einer, dann 1 Zehner",
                       "427 Millionen | 427 Millionen: Stellen 7 bis 9 | siebenundzwanzig: erst "
                       "7 Einer, dann 2 Zehner",
                       "387 Tausend | 387 Tausend: Stellen 4 bis 6 | siebenundachtzig: erst 7 "
                       "Einer, dann 8 Zehner",
                       "904 | 904: Stellen 1 bis 3"};
    // Spelled, the thousands and units merge into one part, Stellen 1 bis 6, while the group words
    // keep them apart.
    QTest::newRow("2^62, spelled")
        << top << true
        << QStringList{"vier Trillionen | vier Trillionen: Stelle 19",
                       "sechshundertelf Billiarden | sechshundertelf Billiarden: Stellen 16 bis 18",
                       "sechshundertsechsundachtzig Billionen | sechshundertsechsundachtzig "
                       "Billionen: Stellen 13 bis 15 | sechsundachtzig: erst 6 Einer, dann 8 "
                       "Zehner",
                       "achtzehn Milliarden | achtzehn Milliarden: Stellen 10 bis 12 | achtzehn: "
                       "erst 8 Einer, dann 1 Zehner",
                       "vierhundertsiebenundzwanzig Millionen | vierhundertsiebenundzwanzig "
                       "Millionen: Stellen 7 bis 9 | siebenundzwanzig: erst 7 Einer, dann 2 "
                       "Zehner",
                       "dreihundertsiebenundachtzigtausendneunhundertvier | "
                       "dreihundertsiebenundachtzigtausendneunhundertvier: Stellen 1 bis 6 | "
                       "siebenundachtzig: erst 7 Einer, dann 8 Zehner"};
    QTest::newRow("thousands unspoken, group words")
        << qint64(5000043) << false
        << QStringList{"5 Millionen | 5 Millionen: Stelle 7",
                       "0 Tausend — wird nicht gesprochen | 0 Tausend — wird nicht gesprochen: "
                       "Stellen 4 bis 6",
                       "043 | 043: Stellen 1 bis 3 | dreiundvierzig: erst 3 Einer, dann 4 Zehner"};
    QTest::newRow("thousands unspoken, spelled")
        << qint64(5000043) << true
        << QStringList{"fünf Millionen | fünf Millionen: Stelle 7",
                       "0 Tausend — wird nicht gesprochen | 0 Tausend — wird nicht gesprochen: "
                       "Stellen 4 bis 6",
                       "dreiundvierzig | dreiundvierzig: Stellen 1 bis 3 | dreiundvierzig: erst "
                       "3 Einer, dann 4 Zehner"};
    // A zero units group after a compound thousands part is still listed as its own unspoken part.
    QTest::newRow("units unspoken after a compound, spelled")
        << qint64(2013000) << true
        << QStringList{"zwei Millionen | zwei Millionen: Stelle 7",
                       "dreizehntausend | dreizehntausend: Stellen 4 bis 6 | dreizehn: erst 3 "
                       "Einer, dann 1 Zehner",
                       "0 — wird nicht gesprochen | 0 — wird nicht gesprochen: Stellen 1 bis 3"};
    QTest::newRow("one million, spelled")
        << qint64(1000000) << true
        << QStringList{"eine Million | eine Million: Stelle 7",
                       "0 Tausend — wird nicht gesprochen | 0 Tausend — wird nicht gesprochen: "
                       "Stellen 4 bis 6",
                       "0 — wird nicht gesprochen | 0 — wird nicht gesprochen: Stellen 1 bis 3"};
    QTest::newRow("millions and billions unspoken, spelled")
        << qint64(7000000000001) << true
        << QStringList{"sieben Billionen | sieben Billionen: Stelle 13",
                       "0 Milliarden — wird nicht gesprochen | 0 Milliarden — wird nicht "
                       "gesprochen: Stellen 10 bis 12",
                       "0 Millionen — wird nicht gesprochen | 0 Millionen — wird nicht "
                       "gesprochen: Stellen 7 bis 9",
                       "0 Tausend — wird nicht gesprochen | 0 Tausend — wird nicht gesprochen: "
                       "Stellen 4 bis 6",
                       "eins | eins: Stellen 1 bis 3"};
    // One part can carry several notes, highest group first.
    QTest::newRow("a compound with two ones-first numbers")
        << qint64(21043) << true
        << QStringList{"einundzwanzigtausenddreiundvierzig | einundzwanzigtausenddreiundvierzig: "
                       "Stellen 1 bis 5 | einundzwanzig: erst 1 Einer, dann 2 Zehner | "
                       "dreiundvierzig: erst 3 Einer, dann 4 Zehner"};
    QTest::newRow("zero, spelled") << qint64(0) << true << QStringList{"null | null: Stelle 1"};
    QTest::newRow("zero, group words") << qint64(0) << false << QStringList{"0 | 0: Stelle 1"};
    // 12 and 40 fall below the note's rule (13 or more, not a round ten), so neither gets a note.
    QTest::newRow("twelve is not ones first")
        << qint64(12) << true << QStringList{"zwölf | zwölf: Stellen 1 und 2"};
    QTest::newRow("a round ten is not ones first")
        << qint64(40) << true << QStringList{"vierzig | vierzig: Stellen 1 und 2"};
}

void TestLearningAids::wordParts() {
    QFETCH(qint64, value);
    QFETCH(bool, spelled);
    QFETCH(QStringList, parts);
    QStringList actual;
    // Each part becomes label | accessible text | notes, so one comparison covers order, text and
    // notes.
    for (const WordPart& part : spelled ? SpelledWordParts(value) : GroupWordParts(value)) {
        QStringList fields{q(part.label), q(part.accessibleText)};
        for (const std::string& note : part.onesFirst)
            fields << q(note);
        actual << fields.join(" | ");
    }
    QCOMPARE(actual, parts);
}

QTEST_APPLESS_MAIN(TestLearningAids)
#include "tst_learning_aids.moc"
