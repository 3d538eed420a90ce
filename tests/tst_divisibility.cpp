// The nine divisibility tests, the runs that show their verdicts, the reset
// and the rule selector.

#include "divisibility/divisibility_rules.h"
#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "register/bit_register.h"
#include "register_fixture.h"

#include <QTest>

#include <cstdint>
#include <string>

using namespace bitorama;

namespace {

struct Fixture : RegisterFixture {
    using RegisterFixture::RegisterFixture;
    void selectDivisor(int d) {
        while (display.CtrlUpDownPosition != d &&
               CtrlUpDownStep(display, d > display.CtrlUpDownPosition ? 1 : -1)) {
        }
    }
    // The divisors whose verdict text is on screen, "2+" or "2-" per row.
    QStringList shownVerdicts() const {
        QStringList shown;
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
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
    QStringList verdicts;
    for (int d = MinDivisor; d <= MaxDivisor; ++d) {
        verdicts << QString::number(d) + (RunDivisibilityTest(d, f.reg, f.display) ? "+" : "-");
    }
    return verdicts.join(' ');
}

} // namespace

class TestDivisibility : public QObject {
    Q_OBJECT

private slots:
    void verdictTextNumbers();
    void digitSum_data();
    void digitSum();
    void verdicts_data();
    void verdicts();
    void twoReadsTheIndicatorOfBitZero();
    void singleRun_data();
    void singleRun();
    void runOfAllNine();
    void verdictsStayWhenBitsChange();
    void resetReturnsToStart();
    void resetLeavesSelectorAlone();
    void selectorRows_data();
    void selectorRows();
    void selectorLimits();
};

void TestDivisibility::verdictTextNumbers() {
    QCOMPARE(VerdictText(2, true), 4);
    QCOMPARE(VerdictText(9, true), 11);
    QCOMPARE(VerdictText(10, true), 12);
    QCOMPARE(VerdictText(2, false), 13);
    QCOMPARE(VerdictText(9, false), 20);
    QCOMPARE(VerdictText(10, false), 21);
}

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
    QTest::newRow("2^62") << quint64(4611686018427387904ULL) << "2+ 3- 4+ 5- 6- 7- 8+ 9- 10-";
    QTest::newRow("2^63 - 1") << quint64(9223372036854775807ULL) << "2- 3- 4- 5- 6- 7+ 8- 9- 10-";
}

void TestDivisibility::verdicts() {
    QFETCH(quint64, value);
    QFETCH(QString, expected);
    const Fixture f(value);
    QCOMPARE(allVerdicts(f), expected);
}

void TestDivisibility::twoReadsTheIndicatorOfBitZero() {
    // The 2-rule looks at bit 0's indicator: any fill but gray counts as set.
    Fixture f(6);
    bool divisible = false;
    DivisibleBy2(f.reg, f.display, divisible);
    QVERIFY(divisible);
    f.display.BitShapes[0] = Rgb{0, 0, 255};
    DivisibleBy2(f.reg, f.display, divisible);
    QVERIFY(!divisible);
}

void TestDivisibility::singleRun_data() {
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("0 by 2") << quint64(0) << 2 << QStringList{"2-"};
    QTest::newRow("6 by 3") << quint64(6) << 3 << QStringList{"3+"};
    QTest::newRow("12 by 9") << quint64(12) << 9 << QStringList{"9-"};
    QTest::newRow("18 by 9") << quint64(18) << 9 << QStringList{"9+"};
    QTest::newRow("1000 by 10") << quint64(1000) << 10 << QStringList{"10+"};
    QTest::newRow("2^63 - 1 by 7") << quint64(9223372036854775807ULL) << 7 << QStringList{"7+"};
}

void TestDivisibility::singleRun() {
    QFETCH(quint64, value);
    QFETCH(int, divisor);
    QFETCH(QStringList, shown);
    Fixture f(value);
    f.selectDivisor(divisor);
    QCOMPARE(q(f.display.CtrlEdit), QString::number(divisor));
    OKBtnClick(f.reg, f.display);
    QCOMPARE(f.shownVerdicts(), shown);
    QVERIFY(!f.display.OKBtnEnabled);
    QVERIFY(!f.display.TestAllBitBtnEnabled);
    QVERIFY(f.display.RetryBtnEnabled);
}

void TestDivisibility::runOfAllNine() {
    Fixture f;
    TestAllBitBtnClick(f.reg, f.display);
    QCOMPARE(f.shownVerdicts(),
             (QStringList{"2-", "3-", "4-", "5-", "6+", "7+", "8-", "9+", "10-"}));
    QVERIFY(!f.display.OKBtnEnabled);
    QVERIFY(!f.display.TestAllBitBtnEnabled);
    QVERIFY(f.display.RetryBtnEnabled);
}

void TestDivisibility::verdictsStayWhenBitsChange() {
    Fixture f(12);
    TestAllBitBtnClick(f.reg, f.display);
    const auto verdicts = f.display.VerdictVisible;
    f.compose(1);
    f.selectDivisor(7);
    QVERIFY(f.display.VerdictVisible == verdicts);
    QCOMPARE(f.reg.TotalValue, std::int64_t(13));
}

void TestDivisibility::resetReturnsToStart() {
    Fixture f(0x7FFFFFFFFFFFFFFFULL);
    TestAllBitBtnClick(f.reg, f.display);
    RetryBtnClick(f.reg, f.display);

    // Everything reads as right after start (the selector was never moved).
    Fixture fresh;
    QVERIFY(f.display == fresh.display);
    QCOMPARE(f.reg.TotalValue, std::int64_t(0));
    QCOMPARE(f.reg.LastPower, std::int64_t(0));

    // The next toggle starts again from 0.
    BitButtonClick(f.reg, f.display, 4);
    QCOMPARE(f.reg.TotalValue, std::int64_t(16));
    QCOMPARE(q(f.display.SumValueLabel), QString("16"));
    QCOMPARE(q(f.display.WordLabel), QString("16"));
}

void TestDivisibility::resetLeavesSelectorAlone() {
    Fixture f(18);
    f.selectDivisor(9);
    OKBtnClick(f.reg, f.display);
    const Display before = f.display;
    RetryBtnClick(f.reg, f.display);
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
    const Display atStart = f.display;
    // Down at 2 neither moves nor runs the handler: the start texts stay.
    QVERIFY(!CtrlUpDownStep(f.display, -1));
    QVERIFY(f.display == atStart);

    QVERIFY(CtrlUpDownStep(f.display, +1));
    QCOMPARE(q(f.display.CtrlEdit), QString("3"));
    for (int i = 0; i < 7; ++i) {
        QVERIFY(CtrlUpDownStep(f.display, +1));
    }
    QCOMPARE(f.display.CtrlUpDownPosition, 10);
    const Display atTop = f.display;
    QVERIFY(!CtrlUpDownStep(f.display, +1));
    QVERIFY(f.display == atTop);

    // Back down to 2: the handler's line for 2 lacks "größer 0".
    while (CtrlUpDownStep(f.display, -1)) {
    }
    QCOMPARE(f.display.CtrlUpDownPosition, 2);
    QCOMPARE(q(f.display.NoteLabel1), QString("jede gerade Zahl ist durch 2 teilbar"));
    QVERIFY(f.display.NoteLabel2Visible);
}

QTEST_APPLESS_MAIN(TestDivisibility)
#include "tst_divisibility.moc"
