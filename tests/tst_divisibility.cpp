// The nine divisibility tests, the runs that show their verdicts, the reset
// and the rule selector.

#include "divisibility/divisibility_rules.h"
#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "register/bit_register.h"
#include "register/number_texts.h"
#include "register_fixture.h"

#include <QRegularExpression>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace bitorama;

namespace {

// Fixture adds the divisor selector and a readout of the verdict texts to RegisterFixture. It
// inherits both constructors, so Fixture(104) starts from the window's start state and clicks bits
// 3, 5 and 6, lowest first.
struct Fixture : RegisterFixture {
    using RegisterFixture::RegisterFixture;
    // Moves the selector to d one step at a time, the way a user would press the arrows, so the
    // selector's handler runs on every position passed.
    void selectDivisor(int d) {
        // Steps up while d is above the current position and down while it is below. The loop also
        // ends as soon as CtrlUpDownStep returns false, which selectorLimits shows happens at 2
        // and 10, so a d outside that range stops at the nearer end. Example: from 2 to 5 takes
        // three steps of +1.
        while (display.CtrlUpDownPosition != d &&
               CtrlUpDownStep(display, d > display.CtrlUpDownPosition ? 1 : -1)) {
        }
    }
    // The divisors whose verdict text is on screen, "2+" or "2-" per row.
    QStringList shownVerdicts() const {
        // Rows come in divisor order, "+" before "-" for each divisor. A divisor showing both
        // texts would appear twice, so a comparison with a one-entry list also catches that.
        QStringList shown;
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            // VerdictText maps a divisor and a sign to a text index. verdictTextNumbers shows 2 to
            // 10 map to 4 to 12 when divisible and to 13 to 21 when not.
            if (display.verdictVisible(VerdictText(d, true))) {
                shown << QString::number(d) + "+";
            }
            if (display.verdictVisible(VerdictText(d, false))) {
                shown << QString::number(d) + "-";
            }
        }
        return shown;
    }
};

// Verdicts of all nine tests as a string like "2+ 3- 4+ ...".
QString allVerdicts(const Fixture& f) {
    // Calls RunDivisibilityTest directly, with no button click. The entries are joined with single
    // spaces, the format of verdicts_data's expected column.
    QStringList verdicts;
    for (int d = MinDivisor; d <= MaxDivisor; ++d) {
        verdicts << QString::number(d) + (RunDivisibilityTest(d, f.reg, f.display) ? "+" : "-");
    }
    return verdicts.join(' ');
}

// What a working states, read back from its text.
struct WorkingReading {
    // Starts true, so a working that states no condition concludes divisible. The checks below can
    // only turn it false.
    bool divisible = true; // what the working concludes
    // Holds only the first wrong fact found, so the failure message names the earliest check that
    // failed.
    QString failure;       // a stated fact that is wrong for the value, if any
};

quint64 numberIn(const QString& text) {
    // Removes the dots used as thousands separators, so "1.317.624.576.693.539.401" is read as one
    // number. Text that toULongLong cannot parse yields 0.
    return QString(text).remove('.').toULongLong();
}

// Reads a working the way a learner would: every stated digit, digit sum,
// division and condition is checked against the value, and the conclusion is
// the conjunction of the conditions it states.
WorkingReading readWorking(const QString& working, std::uint64_t value, bool bit0Set) {
    WorkingReading r;
    const QString plain = QString::number(value);
    // Keeps the first failure. A later check never overwrites it.
    const auto fail = [&](const QString& what) {
        if (r.failure.isEmpty()) {
            r.failure = what;
        }
    };

    // The dividend and quotient may carry grouping dots; the divisor and remainder never do.
    // Example: "1.000 : 7 = 142 Rest 6".
    static const QRegularExpression division("([0-9.]+) : ([0-9]+) = ([0-9.]+) Rest ([0-9]+)");
    if (const auto m = division.match(working); m.hasMatch()) {
        const quint64 dividend = numberIn(m.captured(1));
        const quint64 divisor = m.captured(2).toULongLong();
        const quint64 quotient = numberIn(m.captured(3));
        const quint64 rest = m.captured(4).toULongLong();
        // The remainder must be below the divisor, and divisor times quotient plus remainder must
        // give back the dividend. Example: 7 × 142 + 6 = 1000.
        if (rest >= divisor || divisor * quotient + rest != dividend) {
            fail("division");
        }
        // Both numbers must be written exactly as GroupedDecimalText writes them. "1.000" passes;
        // "1000" would be flagged.
        if (m.captured(1) != q(GroupedDecimalText(qint64(dividend))) ||
            m.captured(3) != q(GroupedDecimalText(qint64(quotient)))) {
            fail("grouping");
        }
        // A division at the start is one of the whole value.
        if (m.capturedStart(1) == 0 && dividend != value) {
            // A division that follows a digit sum or last digits has no check here; its dividend
            // is checked in the digit-sum and last-digits blocks below.
            fail("dividend is not the value");
        }
        // Only a zero remainder keeps the reading divisible.
        r.divisible = r.divisible && rest == 0;
    }
    // Matches either one digit alone, as in "Quersumme 0", or several digits joined by " + ",
    // optionally followed by " = " and their sum.
    static const QRegularExpression digitSum("Quersumme ((?:[0-9] \\+ )*[0-9])(?: = ([0-9]+))?");
    if (const auto m = digitSum.match(working); m.hasMatch()) {
        const QStringList digits = m.captured(1).split(" + ");
        int sum = 0;
        for (const QString& digit : digits) {
            sum += digit.toInt();
        }
        // Three rules. The digits put together must be the value's plain decimal text. The sum
        // appears exactly when there is more than one digit. The stated sum must be correct.
        // Example: 12 needs "1 + 2 = 3", while 6 needs plain "Quersumme 6".
        if (digits.join("") != plain || (digits.size() > 1) != m.hasCaptured(2) ||
            (m.hasCaptured(2) && m.captured(2).toInt() != sum)) {
            fail("digit sum");
        }
        // "nicht durch 3 teilbar" also contains "durch 3 teilbar", so only the comma form ", durch
        // 3 teilbar" tells a positive claim apart. For 104 the sum is 5: the text says "nicht",
        // and 5 % 3 is not 0, so the two agree.
        if (working.contains("durch 3 teilbar") &&
            working.contains(", durch 3 teilbar") != (sum % 3 == 0)) {
            fail("sum by 3");
        }
        // A division after the digit sum, introduced by "; " or ", ", must divide that sum.
        // Example: "Quersumme 1 + 0 + 0 = 1; 1 : 3".
        if (working.contains(QRegularExpression("[;,] [0-9]+ : ")) &&
            !working.contains("; " + QString::number(sum) + " : ")) {
            fail("dividend is not the digit sum");
        }
    }
    static const QRegularExpression lastDigits("letzte (zwei|drei) Ziffern ([0-9]+)");
    if (const auto m = lastDigits.match(working); m.hasMatch()) {
        const QString tail = m.captured(2);
        // The tail must have two or three digits as the word says, and the value's decimal text
        // must end with it. The size test rejects a tail longer than the value itself.
        if (tail.size() != (m.captured(1) == "zwei" ? 2 : 3) || !plain.endsWith(tail) ||
            plain.size() < tail.size()) {
            fail("last digits");
        }
        // toInt drops leading zeros, so "letzte zwei Ziffern 00" must go on "; 0 : 4" and "04"
        // must go on "; 4 : 4".
        if (working.contains(" : ") &&
            !working.contains("; " + QString::number(tail.toInt()) + " : ")) {
            fail("dividend is not the last digits");
        }
    }
    // "ist" is optional, so this covers both "letzte Ziffer 7 ist weder 0 noch 5" and "letzte
    // Ziffer ist 0".
    static const QRegularExpression lastDigit("letzte Ziffer (?:ist )?([0-9])");
    if (const auto m = lastDigit.match(working); m.hasMatch() && !plain.endsWith(m.captured(1))) {
        fail("last digit");
    }
    static const QRegularExpression oneDigit("einstellige Zahl ([0-9]+)");
    if (const auto m = oneDigit.match(working); m.hasMatch() && m.captured(1) != plain) {
        fail("single digit");
    }
    // Compared with bit0Set, the indicator's state, not the value's parity. This matches how the
    // 2-rule reads bit 0.
    if (working.startsWith("Bit 0 ist ") && working.startsWith("Bit 0 ist 1") != bit0Set) {
        fail("bit 0");
    }
    // "größer als 0" is a substring of "nicht größer als 0", so the first test finds either form
    // and the second tells which one it is. Only the value 0 may say "nicht".
    if (working.contains("größer als 0") &&
        working.contains("nicht größer als 0") != (value == 0)) {
        fail("greater than 0");
    }
    // Same pattern as above: "gerade" is contained in "ungerade", and "ungerade" is allowed only
    // for odd values.
    if (working.contains("gerade") && working.contains("ungerade") != (value % 2 == 1)) {
        fail("even");
    }

    // Each phrase states a failed condition, and any one present makes the reading not divisible.
    // "zählt nicht als" marks 0 by 4, while "zählt als" alone, as for 4 by 4, keeps it divisible.
    for (const char* const against :
         {"Bit 0 ist 1", "nicht größer als 0", "nicht durch 3 teilbar", "ungerade",
          "zählt nicht als", "ist weder 0 noch 5", "ist nicht 0"}) {
        if (working.contains(QString::fromUtf8(against))) {
            r.divisible = false;
        }
    }
    return r;
}

} // namespace

// QtTest runs each private slot as a test. Each _data slot supplies the rows for the slot of the
// same name without the suffix.
class TestDivisibility : public QObject {
    Q_OBJECT

private slots:
    void verdictTextNumbers();
    void digitSum_data();
    void digitSum();
    void verdicts_data();
    void verdicts();
    void twoReadsTheIndicatorOfBitZero();
    void working_data();
    void working();
    void workingAgreesWithVerdict();
    void singleRun_data();
    void singleRun();
    void runOfAllNine();
    void runOfAllNineKeepsEachWorking();
    void verdictsStayWhenBitsChange();
    void resetReturnsToStart();
    void runOutcomeText_data();
    void runOutcomeText();
    void resetLeavesSelectorAlone();
    void selectorRows_data();
    void selectorRows();
    void selectorLimits();
};

// Divisible texts sit at d + 2 and not-divisible texts at d + 11. The checks cover both ends of
// each range.
void TestDivisibility::verdictTextNumbers() {
    QCOMPARE(VerdictText(2, true), 4);
    QCOMPARE(VerdictText(9, true), 11);
    QCOMPARE(VerdictText(10, true), 12);
    QCOMPARE(VerdictText(2, false), 13);
    QCOMPARE(VerdictText(9, false), 20);
    QCOMPARE(VerdictText(10, false), 21);
}

// The nineteen nines exceed the largest 64-bit signed value, so DigitSum must work on the text: 19
// × 9 = 171.
void TestDivisibility::digitSum_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("sum");
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("one digit") << "7" << 7;
    QTest::newRow("2^63 - 1") << "9223372036854775807" << 88;
    QTest::newRow("nineteen nines") << "9999999999999999999" << 171;
}

void TestDivisibility::digitSum() {
    QFETCH(QString, text);
    QFETCH(int, sum);
    QCOMPARE(DigitSum(text.toStdString()), sum);
}

void TestDivisibility::verdicts_data() {
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("expected");
    // 0 is intended to pass 6, 7 and 9 only: those rules carry no "greater than 0".
    QTest::newRow("0") << quint64(0) << "2- 3- 4- 5- 6+ 7+ 8- 9+ 10-";
    QTest::newRow("1") << quint64(1) << "2- 3- 4- 5- 6- 7- 8- 9- 10-";
    QTest::newRow("3") << quint64(3) << "2- 3+ 4- 5- 6- 7- 8- 9- 10-";
    QTest::newRow("4") << quint64(4) << "2+ 3- 4+ 5- 6- 7- 8- 9- 10-";
    QTest::newRow("8") << quint64(8) << "2+ 3- 4+ 5- 6- 7- 8+ 9- 10-";
    QTest::newRow("12") << quint64(12) << "2+ 3+ 4+ 5- 6+ 7- 8- 9- 10-";
    QTest::newRow("16, two digits") << quint64(16) << "2+ 3- 4+ 5- 6- 7- 8+ 9- 10-";
    QTest::newRow("18") << quint64(18) << "2+ 3+ 4- 5- 6+ 7- 8- 9+ 10-";
    QTest::newRow("30") << quint64(30) << "2+ 3+ 4- 5+ 6+ 7- 8- 9- 10+";
    QTest::newRow("100, last pair 00") << quint64(100) << "2+ 3- 4+ 5+ 6- 7- 8- 9- 10+";
    QTest::newRow("104") << quint64(104) << "2+ 3- 4+ 5- 6- 7- 8+ 9- 10-";
    QTest::newRow("1000") << quint64(1000) << "2+ 3- 4+ 5+ 6- 7- 8+ 9- 10+";
    // 2^62 is even, and its last three digits, 904, are 8 × 113, so 2, 4 and 8 pass.
    QTest::newRow("2^62") << quint64(4611686018427387904ULL) << "2+ 3- 4+ 5- 6- 7- 8+ 9- 10-";
    // 2^63 - 1 equals 7 × 1.317.624.576.693.539.401, as the working rows below show. That makes 7
    // its only divisor here.
    QTest::newRow("2^63 - 1") << quint64(9223372036854775807ULL) << "2- 3- 4- 5- 6- 7+ 8- 9- 10-";
}

void TestDivisibility::verdicts() {
    QFETCH(quint64, value);
    QFETCH(QString, expected);
    // The value reaches the register only through bit clicks, the same path a user takes.
    const Fixture f(value);
    QCOMPARE(allVerdicts(f), expected);
}

void TestDivisibility::twoReadsTheIndicatorOfBitZero() {
    // The 2-rule looks at bit 0's indicator: any fill but gray counts as set.
    Fixture f(6);
    bool divisible = false;
    DivisibleBy2(f.reg, f.display, divisible);
    QVERIFY(divisible);
    // Painting bit 0's indicator blue while the value stays 6 flips the verdict. The rule reads
    // the screen, not the total.
    f.display.BitShapes[0] = Rgb{0, 0, 255};
    DivisibleBy2(f.reg, f.display, divisible);
    QVERIFY(!divisible);
    // The working follows the indicator too: it reports bit 0 as 1.
    QCOMPARE(q(RunDivisibilityTestWithWorking(2, f.reg, f.display).Working),
             QString("Bit 0 ist 1"));
}

void TestDivisibility::working_data() {
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("working");
    // 2^62 and 2^63 - 1, the largest value the 63 bits can hold.
    const quint64 p62 = 4611686018427387904ULL;
    const quint64 max = 9223372036854775807ULL;
    // The digits of 4611686018427387904, summed to 85. The digit-sum rules for 3, 6 and 9 share
    // this prefix.
    const QString sum62 =
        "Quersumme 4 + 6 + 1 + 1 + 6 + 8 + 6 + 0 + 1 + 8 + 4 + 2 + 7 + 3 + 8 + 7 + 9 + 0 + 4 = 85";
    const QString sumMax =
        "Quersumme 9 + 2 + 2 + 3 + 3 + 7 + 2 + 0 + 3 + 6 + 8 + 5 + 4 + 7 + 7 + 5 + 8 + 0 + 7 = 88";

    QTest::newRow("0 by 2") << quint64(0) << 2
                            << "Bit 0 ist 0, und die Zahl ist nicht größer als 0";
    QTest::newRow("0 by 3") << quint64(0) << 3
                            << "Quersumme 0; 0 : 3 = 0 Rest 0; die Zahl ist nicht größer als 0";
    QTest::newRow("0 by 4") << quint64(0) << 4
                            << "einstellige Zahl 0 zählt nicht als durch 4 teilbar, nur 4 und 8";
    QTest::newRow("0 by 5") << quint64(0) << 5
                            << "letzte Ziffer ist 0, und die Zahl ist nicht größer als 0";
    QTest::newRow("0 by 6") << quint64(0) << 6
                            << "Quersumme 0, durch 3 teilbar, und die Zahl ist gerade";
    // The 7-rule has no condition besides the division, so 0 simply has remainder 0.
    QTest::newRow("0 by 7") << quint64(0) << 7 << "0 : 7 = 0 Rest 0";
    QTest::newRow("0 by 8") << quint64(0) << 8
                            << "einstellige Zahl 0 zählt nicht als durch 8 teilbar, nur 8";
    QTest::newRow("0 by 9") << quint64(0) << 9 << "Quersumme 0; 0 : 9 = 0 Rest 0";
    QTest::newRow("0 by 10") << quint64(0) << 10
                             << "letzte Ziffer ist 0, und die Zahl ist nicht größer als 0";

    QTest::newRow("1 by 2") << quint64(1) << 2 << "Bit 0 ist 1";
    QTest::newRow("1 by 3") << quint64(1) << 3 << "Quersumme 1; 1 : 3 = 0 Rest 1";
    QTest::newRow("1 by 5") << quint64(1) << 5 << "letzte Ziffer 1 ist weder 0 noch 5";
    QTest::newRow("1 by 6") << quint64(1) << 6
                            << "Quersumme 1, nicht durch 3 teilbar, und die Zahl ist ungerade";
    QTest::newRow("1 by 10") << quint64(1) << 10 << "letzte Ziffer 1 ist nicht 0";
    QTest::newRow("4 by 4, listed digit")
        << quint64(4) << 4 << "einstellige Zahl 4 zählt als durch 4 teilbar";
    QTest::newRow("8 by 8, listed digit")
        << quint64(8) << 8 << "einstellige Zahl 8 zählt als durch 8 teilbar";
    QTest::newRow("12 by 3") << quint64(12) << 3
                             << "Quersumme 1 + 2 = 3; 3 : 3 = 1 Rest 0; die Zahl ist größer als 0";
    QTest::newRow("16 by 8, two digits")
        << quint64(16) << 8 << "letzte zwei Ziffern 16; 16 : 8 = 2 Rest 0";

    QTest::newRow("100 by 2") << quint64(100) << 2 << "Bit 0 ist 0, und die Zahl ist größer als 0";
    QTest::newRow("100 by 3") << quint64(100) << 3 << "Quersumme 1 + 0 + 0 = 1; 1 : 3 = 0 Rest 1";
    // The tail text keeps both zeros, but the division uses 0.
    QTest::newRow("100 by 4, last pair 00")
        << quint64(100) << 4 << "letzte zwei Ziffern 00; 0 : 4 = 0 Rest 0";
    QTest::newRow("100 by 5") << quint64(100) << 5
                              << "letzte Ziffer ist 0, und die Zahl ist größer als 0";
    QTest::newRow("100 by 8") << quint64(100) << 8
                              << "letzte drei Ziffern 100; 100 : 8 = 12 Rest 4";
    QTest::newRow("100 by 10") << quint64(100) << 10
                               << "letzte Ziffer ist 0, und die Zahl ist größer als 0";
    QTest::newRow("104 by 4") << quint64(104) << 4 << "letzte zwei Ziffern 04; 4 : 4 = 1 Rest 0";
    QTest::newRow("104 by 6") << quint64(104) << 6
                              << "Quersumme 1 + 0 + 4 = 5, nicht durch 3 teilbar, und die Zahl ist "
                                 "gerade";
    QTest::newRow("104 by 7") << quint64(104) << 7 << "104 : 7 = 14 Rest 6";
    QTest::newRow("104 by 8") << quint64(104) << 8
                              << "letzte drei Ziffern 104; 104 : 8 = 13 Rest 0";
    // Only the dividend needs grouping here; 142 has fewer than four digits.
    QTest::newRow("1000 by 7") << quint64(1000) << 7 << "1.000 : 7 = 142 Rest 6";
    QTest::newRow("1000 by 8") << quint64(1000) << 8 << "letzte drei Ziffern 000; 0 : 8 = 0 Rest 0";
    QTest::newRow("1000 by 9") << quint64(1000) << 9
                               << "Quersumme 1 + 0 + 0 + 0 = 1; 1 : 9 = 0 Rest 1";

    QTest::newRow("2^62 by 3") << p62 << 3 << sum62 + "; 85 : 3 = 28 Rest 1";
    QTest::newRow("2^62 by 6") << p62 << 6
                               << sum62 + ", nicht durch 3 teilbar, und die Zahl ist gerade";
    QTest::newRow("2^62 by 7") << p62 << 7
                               << "4.611.686.018.427.387.904 : 7 = 658.812.288.346.769.700 Rest 4";
    QTest::newRow("2^62 by 8") << p62 << 8 << "letzte drei Ziffern 904; 904 : 8 = 113 Rest 0";
    QTest::newRow("2^62 by 9") << p62 << 9 << sum62 + "; 85 : 9 = 9 Rest 4";

    QTest::newRow("2^63 - 1 by 2") << max << 2 << "Bit 0 ist 1";
    QTest::newRow("2^63 - 1 by 3") << max << 3 << sumMax + "; 88 : 3 = 29 Rest 1";
    QTest::newRow("2^63 - 1 by 4") << max << 4 << "letzte zwei Ziffern 07; 7 : 4 = 1 Rest 3";
    QTest::newRow("2^63 - 1 by 5") << max << 5 << "letzte Ziffer 7 ist weder 0 noch 5";
    QTest::newRow("2^63 - 1 by 6")
        << max << 6 << sumMax + ", nicht durch 3 teilbar, und die Zahl ist ungerade";
    QTest::newRow("2^63 - 1 by 7")
        << max << 7 << "9.223.372.036.854.775.807 : 7 = 1.317.624.576.693.539.401 Rest 0";
    QTest::newRow("2^63 - 1 by 8") << max << 8 << "letzte drei Ziffern 807; 807 : 8 = 100 Rest 7";
    QTest::newRow("2^63 - 1 by 9") << max << 9 << sumMax + "; 88 : 9 = 9 Rest 7";
    QTest::newRow("2^63 - 1 by 10") << max << 10 << "letzte Ziffer 7 ist nicht 0";
}

void TestDivisibility::working() {
    QFETCH(quint64, value);
    QFETCH(int, divisor);
    QFETCH(QString, working);
    // Each row checks the exact working text and that its verdict agrees with the plain verdict.
    const Fixture f(value);
    const DivisibilityVerdict verdict = RunDivisibilityTestWithWorking(divisor, f.reg, f.display);
    QCOMPARE(q(verdict.Working), working);
    QCOMPARE(verdict.Divisible, RunDivisibilityTest(divisor, f.reg, f.display));
}

void TestDivisibility::workingAgreesWithVerdict() {
    // The value set covers every value from 0 to 1100, each 2^n and 2^n - 1 for n below BitCount,
    // and 3000 pseudo-random values.
    std::vector<std::uint64_t> values;
    for (std::uint64_t v = 0; v <= 1100; ++v) {
        values.push_back(v);
    }
    for (int n = 0; n < BitCount; ++n) {
        values.push_back(std::uint64_t(1) << n);
        values.push_back((std::uint64_t(1) << n) - 1);
    }
    // The fixed seed makes the random values the same on every run, so a failure can be repeated.
    std::mt19937_64 random(888);
    for (int i = 0; i < 3000; ++i) {
        // The shift is between 1 and 63 bits, so each value stays below 2^63 and the values vary
        // in length. A shift of 60 leaves at most 4 bits.
        values.push_back(random() >> (1 + random() % 63));
    }
    for (const std::uint64_t value : values) {
        const Fixture f(value);
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            const DivisibilityVerdict verdict = RunDivisibilityTestWithWorking(d, f.reg, f.display);
            const WorkingReading reading =
                readWorking(q(verdict.Working), value, IsSet(f.display, 0));
            const QString where = QString("%1 by %2: %3").arg(value).arg(d).arg(q(verdict.Working));
            QVERIFY2(reading.failure.isEmpty(), qPrintable(reading.failure + " in " + where));
            QVERIFY2(reading.divisible == verdict.Divisible, qPrintable(where));
            QVERIFY2(verdict.Divisible == RunDivisibilityTest(d, f.reg, f.display),
                     qPrintable(where));
            // Above 0 every rule agrees with division.
            if (value > 0) {
                // At 0 the rules differ from plain division: 0 % 2 is 0, yet the 2-rule says not
                // divisible.
                QVERIFY2(verdict.Divisible == (value % std::uint64_t(d) == 0), qPrintable(where));
            }
        }
    }
}

void TestDivisibility::singleRun_data() {
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("working");
    QTest::newRow("0 by 2") << quint64(0) << 2 << QStringList{"2-"}
                            << "Bit 0 ist 0, und die Zahl ist nicht größer als 0";
    QTest::newRow("6 by 3") << quint64(6) << 3 << QStringList{"3+"}
                            << "Quersumme 6; 6 : 3 = 2 Rest 0; die Zahl ist größer als 0";
    QTest::newRow("12 by 9") << quint64(12) << 9 << QStringList{"9-"}
                             << "Quersumme 1 + 2 = 3; 3 : 9 = 0 Rest 3";
    QTest::newRow("18 by 9") << quint64(18) << 9 << QStringList{"9+"}
                             << "Quersumme 1 + 8 = 9; 9 : 9 = 1 Rest 0";
    QTest::newRow("1000 by 10") << quint64(1000) << 10 << QStringList{"10+"}
                                << "letzte Ziffer ist 0, und die Zahl ist größer als 0";
    QTest::newRow("2^63 - 1 by 7")
        << quint64(9223372036854775807ULL) << 7 << QStringList{"7+"}
        << "9.223.372.036.854.775.807 : 7 = 1.317.624.576.693.539.401 Rest 0";
}

void TestDivisibility::singleRun() {
    QFETCH(quint64, value);
    QFETCH(int, divisor);
    QFETCH(QStringList, shown);
    QFETCH(QString, working);
    Fixture f(value);
    // Selecting a divisor also writes its number into the edit box, checked on the next line.
    f.selectDivisor(divisor);
    QCOMPARE(q(f.display.CtrlEdit), QString::number(divisor));
    // The OK button runs only the selected divisor's test, so exactly one verdict text appears.
    OKBtnClick(f.reg, f.display);
    QCOMPARE(f.shownVerdicts(), shown);
    // The shown text carries the working, every other text none.
    const int text = VerdictText(divisor, shown.first().endsWith('+'));
    for (int t = FirstVerdictText; t <= LastVerdictText; ++t) {
        QCOMPARE(q(f.display.verdictWorking(t)), t == text ? working : QString());
    }
    // After a run, both run buttons are disabled and only the reset button is enabled.
    QVERIFY(!f.display.OKBtnEnabled);
    QVERIFY(!f.display.TestAllBitBtnEnabled);
    QVERIFY(f.display.RetryBtnEnabled);
}

void TestDivisibility::runOfAllNine() {
    // A fresh fixture holds 0, so the run shows the verdicts for 0.
    Fixture f;
    TestAllBitBtnClick(f.reg, f.display);
    QCOMPARE(f.shownVerdicts(),
             (QStringList{"2-", "3-", "4-", "5-", "6+", "7+", "8-", "9+", "10-"}));
    QVERIFY(!f.display.OKBtnEnabled);
    QVERIFY(!f.display.TestAllBitBtnEnabled);
    QVERIFY(f.display.RetryBtnEnabled);
}

void TestDivisibility::runOfAllNineKeepsEachWorking() {
    Fixture f(104);
    TestAllBitBtnClick(f.reg, f.display);
    for (int d = MinDivisor; d <= MaxDivisor; ++d) {
        const DivisibilityVerdict verdict = RunDivisibilityTestWithWorking(d, f.reg, f.display);
        // After the run of all nine, each divisor's working sits on the text for its verdict, and
        // the opposite text stays empty.
        QCOMPARE(f.display.verdictWorking(VerdictText(d, verdict.Divisible)), verdict.Working);
        QVERIFY(!verdict.Working.empty());
        QVERIFY(f.display.verdictWorking(VerdictText(d, !verdict.Divisible)).empty());
    }
}

void TestDivisibility::verdictsStayWhenBitsChange() {
    Fixture f(12);
    TestAllBitBtnClick(f.reg, f.display);
    // These copies are taken right after the run; the later bit and selector changes must leave
    // them as they are.
    const auto verdicts = f.display.VerdictVisible;
    const auto working = f.display.VerdictWorking;
    // 12 has bit 0 clear, so clicking bit 0 sets it and the total becomes 13.
    f.compose(1);
    f.selectDivisor(7);
    QVERIFY(f.display.VerdictVisible == verdicts);
    // The working belongs to the run: it still speaks of 12.
    QVERIFY(f.display.VerdictWorking == working);
    QCOMPARE(f.display.verdictWorking(VerdictText(3, true)),
             std::string("Quersumme 1 + 2 = 3; 3 : 3 = 1 Rest 0; die Zahl ist größer als 0"));
    QCOMPARE(f.reg.TotalValue, std::int64_t(13));
}

void TestDivisibility::resetReturnsToStart() {
    // All 63 bits set: the largest value, so the reset has the most to undo.
    Fixture f(0x7FFFFFFFFFFFFFFFULL);
    TestAllBitBtnClick(f.reg, f.display);
    RetryBtnClick(f.reg, f.display);

    // Everything reads as right after start (the selector was never moved).
    Fixture fresh;
    // Compares the whole display with that of a fresh fixture, so no field left over from the run
    // goes unnoticed.
    QVERIFY(f.display == fresh.display);
    QCOMPARE(f.reg.TotalValue, std::int64_t(0));
    QCOMPARE(f.reg.LastPower, std::int64_t(0));

    // The next toggle starts again from 0.
    BitButtonClick(f.reg, f.display, 4);
    QCOMPARE(f.reg.TotalValue, std::int64_t(16));
    QCOMPARE(q(f.display.SumValueLabel), QString("16"));
    QCOMPARE(q(f.display.WordLabel), QString("16"));
    QCOMPARE(q(f.display.SpelledOutWord), QString("sechzehn"));
}

// The sentence a screen reader says after a run names exactly the verdicts
// on screen.
void TestDivisibility::runOutcomeText_data() {
    QTest::addColumn<quint64>("value");
    // Divisor 0 means the run of all nine, -1 means no run.
    QTest::addColumn<int>("divisor"); // 0: all nine; -1: no run
    QTest::addColumn<QString>("outcome");
    QTest::newRow("no run") << quint64(104) << -1 << "";
    QTest::newRow("all nine at 104")
        << quint64(104) << 0
        << "Teilbar durch 2, 4 und 8; nicht teilbar durch 3, 5, 6, 7, 9 und 10.";
    QTest::newRow("all nine at 0")
        << quint64(0) << 0 << "Teilbar durch 6, 7 und 9; nicht teilbar durch 2, 3, 4, 5, 8 und 10.";
    QTest::newRow("all nine at 14, two divisors")
        << quint64(14) << 0
        << "Teilbar durch 2 und 7; nicht teilbar durch 3, 4, 5, 6, 8, 9 und 10.";
    // 2520 is the least common multiple of 2 to 10, so every test passes.
    QTest::newRow("all nine at 2520, each divides")
        << quint64(2520) << 0 << "Teilbar durch 2, 3, 4, 5, 6, 7, 8, 9 und 10.";
    QTest::newRow("one at 0 by 2") << quint64(0) << 2 << "Nicht teilbar durch 2.";
    QTest::newRow("one at 18 by 9") << quint64(18) << 9 << "Teilbar durch 9.";
}

void TestDivisibility::runOutcomeText() {
    QFETCH(quint64, value);
    QFETCH(int, divisor);
    QFETCH(QString, outcome);
    // Runs nothing, one divisor, or all nine, as the divisor column says.
    Fixture f(value);
    if (divisor == 0) {
        TestAllBitBtnClick(f.reg, f.display);
    } else if (divisor > 0) {
        f.selectDivisor(divisor);
        OKBtnClick(f.reg, f.display);
    }
    QCOMPARE(q(RunOutcomeText(f.display)), outcome);
    // Bits toggled after the run leave the verdicts and so the sentence; the
    // reset takes it away.
    f.compose(value ^ 1);
    // Bits changed after the run leave the sentence unchanged.
    QCOMPARE(q(RunOutcomeText(f.display)), outcome);
    RetryBtnClick(f.reg, f.display);
    QCOMPARE(q(RunOutcomeText(f.display)), QString());
}

void TestDivisibility::resetLeavesSelectorAlone() {
    Fixture f(18);
    f.selectDivisor(9);
    OKBtnClick(f.reg, f.display);
    // A copy of the display after the run; the checks below compare the selector's texts with it.
    const Display before = f.display;
    RetryBtnClick(f.reg, f.display);
    // The reset keeps the selector's position, its edit text and both notes, but removes the
    // verdicts and enables the run buttons again.
    QCOMPARE(f.display.CtrlUpDownPosition, 9);
    QCOMPARE(f.display.CtrlEdit, before.CtrlEdit);
    QCOMPARE(f.display.NoteLabel1, before.NoteLabel1);
    QCOMPARE(f.display.NoteLabel2, before.NoteLabel2);
    QCOMPARE(f.display.NoteLabel2Visible, before.NoteLabel2Visible);
    QVERIFY(f.shownVerdicts().isEmpty());
    QVERIFY(f.display.OKBtnEnabled && f.display.TestAllBitBtnEnabled);
    QVERIFY(!f.display.RetryBtnEnabled);
}

void TestDivisibility::selectorRows_data() {
    // Each row gives a selector position, the first note line, and whether the second line is
    // shown along with its text.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line1");
    QTest::addColumn<bool>("line2Visible");
    QTest::addColumn<QString>("line2");
    QTest::newRow("2") << 2 << "jede gerade Zahl ist durch 2 teilbar" << true
                       << "das Bit 0 muss den Binärwert 0 führen";
    QTest::newRow("3") << 3 << "die Quersumme der Zahl muss durch 3 teilbar sein" << true
                       << "die Zahl muss größer Null sein";
    QTest::newRow("4") << 4
                       << "die Zahl der letzten beiden Ziffern muss durch 4 teilbar sein oder 00 "
                          "lauten"
                       << true << "die Zahl muss gerade und größer Null sein";
    QTest::newRow("5") << 5 << "die letzte Ziffer muss 0 oder 5 lauten" << true
                       << "der Eingabegwert muss größer als Null sein";
    QTest::newRow("6") << 6 << "die Zahl muss durch 2 und durch 3 teilbar sein" << false
                       << "die Zahl muss gerade sein";
    QTest::newRow("7") << 7 << "Test eigentlich nicht möglich" << false
                       << "aber wir dividieren einfach durch 7!!!";
    QTest::newRow("8") << 8 << "die die letzten drei Ziffern als Zahl müssen durch 8 teilbar sein"
                       << false << "die Zahl muss gerade sein";
    QTest::newRow("9") << 9 << "die Quersumme der Zahl muss durch 9 teilbar sein" << false
                       << "das Bit 0 muss den Binärwert 0 führen";
    QTest::newRow("10") << 10 << "der Eingabewert muss auf Null enden" << true
                        << "der Eingabegwert muss größer als Null sein";
}

void TestDivisibility::selectorRows() {
    QFETCH(int, position);
    QFETCH(QString, line1);
    QFETCH(bool, line2Visible);
    QFETCH(QString, line2);
    // Reached from both sides, the row must be the same.
    for (const int from : {MinDivisor, MaxDivisor}) {
        Fixture f;
        f.selectDivisor(from);
        // If position equals the starting end, stepping to it would do nothing and its handler
        // would not run. So the fixture first steps inward to 3 or 9, then comes back. Example:
        // position 2 from 2 goes to 3 and back to 2.
        f.selectDivisor(position == from ? (from == MinDivisor ? 3 : 9) : position);
        f.selectDivisor(position);
        QCOMPARE(f.display.CtrlUpDownPosition, position);
        QCOMPARE(q(f.display.CtrlEdit), QString::number(position));
        QCOMPARE(q(f.display.NoteLabel1), line1);
        QCOMPARE(f.display.NoteLabel2Visible, line2Visible);
        QCOMPARE(q(f.display.NoteLabel2), line2);
    }
}

void TestDivisibility::selectorLimits() {
    Fixture f;
    // A copy of the start state, used to show that a blocked step changes nothing.
    const Display atStart = f.display;
    // Down at 2 neither moves nor runs the handler: the start texts stay.
    QVERIFY(!CtrlUpDownStep(f.display, -1));
    QVERIFY(f.display == atStart);

    QVERIFY(CtrlUpDownStep(f.display, +1));
    QCOMPARE(q(f.display.CtrlEdit), QString("3"));
    // Seven more steps take the selector from 3 to 10.
    for (int i = 0; i < 7; ++i) {
        QVERIFY(CtrlUpDownStep(f.display, +1));
    }
    QCOMPARE(f.display.CtrlUpDownPosition, 10);
    const Display atTop = f.display;
    // At 10 the upward step fails and the display stays exactly as it was.
    QVERIFY(!CtrlUpDownStep(f.display, +1));
    QVERIFY(f.display == atTop);

    // Back down to 2: the handler's line for 2 lacks "größer 0".
    while (CtrlUpDownStep(f.display, -1)) {
    }
    // The loop ends at 2, the first position where a downward step returns false.
    QCOMPARE(f.display.CtrlUpDownPosition, 2);
    QCOMPARE(q(f.display.NoteLabel1), QString("jede gerade Zahl ist durch 2 teilbar"));
    QVERIFY(f.display.NoteLabel2Visible);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestDivisibility)
#include "tst_divisibility.moc"
