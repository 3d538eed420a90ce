// The bit register, its number texts and the group display.

#include "register/bit_register.h"
#include "register/group_words.h"
#include "register/number_texts.h"
#include "register_fixture.h"

#include <QRegularExpression>
#include <QTest>

#include <initializer_list>
#include <string>

using namespace bitorama;

using Fixture = RegisterFixture;

// Qt Test runs each private slot as a test function. Each slot ending in _data supplies rows for
// the slot of the same name without that suffix, which then runs once per row and reads the row's
// columns with QFETCH.
class TestRegister : public QObject {
    Q_OBJECT

private slots:
    void groupDots_data();
    void groupDots();
    void hexText_data();
    void hexText();
    void groupDisplay_data();
    void groupDisplay();
    void shorterValueZeroesHigherPanels();
    void setPath_data();
    void setPath();
    void clearPath();
    void toggleTwiceRestoresTotal();
    void allPositionsSet();
    void formCreateStartsZeroedAndGray();
    void outOfRangeTagIsIgnored();
};

// Dots go in every three digits counted from the right, so only the leading group can be short.
// For example, "1234567" has 7 digits, 7 % 3 = 1, so it becomes "1.234.567". An empty string stays
// empty.
void TestRegister::groupDots_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("one digit") << "0"
                               << "0";
    QTest::newRow("two digits") << "12"
                                << "12";
    QTest::newRow("one full group") << "123"
                                    << "123";
    QTest::newRow("one digit more") << "1234"
                                    << "1.234";
    QTest::newRow("five digits") << "12345"
                                 << "12.345";
    QTest::newRow("two full groups") << "123456"
                                     << "123.456";
    QTest::newRow("seven digits") << "1234567"
                                  << "1.234.567";
    QTest::newRow("largest total") << "9223372036854775807"
                                   << "9.223.372.036.854.775.807";
    QTest::newRow("empty") << ""
                           << "";
}

void TestRegister::groupDots() {
    QFETCH(QString, plain);
    QFETCH(QString, grouped);
    QCOMPARE(q(InsertGroupDots(plain.toStdString())), grouped);
}

// Uppercase digits with no prefix and no leading zeros, and zero gives "0" rather than an empty
// string. In the 2^62 + 2^10 row, 1024 = 0x400 shows up only in the last three digits.
void TestRegister::hexText_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("255") << qint64(255) << "FF";
    QTest::newRow("1024") << qint64(1024) << "400";
    QTest::newRow("2^62") << (qint64(1) << 62) << "4000000000000000";
    QTest::newRow("2^62 + 2^10") << ((qint64(1) << 62) + 1024) << "4000000000000400";
    QTest::newRow("2^63 - 1") << qint64(9223372036854775807) << "7FFFFFFFFFFFFFFF";
    QTest::newRow("all letters") << qint64(0xABCDEF) << "ABCDEF";
}

void TestRegister::hexText() {
    QFETCH(qint64, value);
    QFETCH(QString, hex);
    QCOMPARE(q(HexText(value)), hex);
}

// The count of leading "0" panels is seven minus the group count. For example, "1000005" has 7
// digits, (7 + 2) / 3 = 3 groups, so zeros(4). Inner groups keep their leading zeros ("073",
// "005"), while the leading group never has them ("1").
void TestRegister::groupDisplay_data() {
    // Panels 5, 7, ..., 17 from the highest group down.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("panels");
    // Builds the run of "0" panels that stand above the leading group.
    const auto zeros = [](int count) { return QStringList(count, "0"); };
    QTest::newRow("0") << "0"
                       << "0" << zeros(6) + QStringList{"0"};
    QTest::newRow("three digits") << "999"
                                  << "999" << zeros(6) + QStringList{"999"};
    QTest::newRow("one digit") << "5"
                               << "5" << zeros(6) + QStringList{"5"};
    QTest::newRow("four digits") << "1000"
                                 << "1 Tausend 000" << zeros(5) + QStringList{"1", "000"};
    QTest::newRow("six digits") << "123456"
                                << "123 Tausend 456" << zeros(5) + QStringList{"123", "456"};
    QTest::newRow("seven digits") << "1000005"
                                  << "1 Millionen 000 Tausend 005"
                                  << zeros(4) + QStringList{"1", "000", "005"};
    QTest::newRow("2^30, ten digits") << "1073741824"
                                      << "1 Milliarden 073 Millionen 741 Tausend 824"
                                      << zeros(3) + QStringList{"1", "073", "741", "824"};
    QTest::newRow("2^40, thirteen digits")
        << "1099511627776"
        << "1 Billionen 099 Milliarden 511 Millionen 627 Tausend 776"
        << zeros(2) + QStringList{"1", "099", "511", "627", "776"};
    QTest::newRow("2^50, sixteen digits")
        << "1125899906842624"
        << "1 Billiarden 125 Billionen 899 Milliarden 906 Millionen 842 Tausend 624"
        << zeros(1) + QStringList{"1", "125", "899", "906", "842", "624"};
    QTest::newRow("eighteen digits")
        << "999000000000000001"
        << "999 Billiarden 000 Billionen 000 Milliarden 000 Millionen 000 Tausend 001"
        << zeros(1) + QStringList{"999", "000", "000", "000", "000", "001"};
    QTest::newRow("2^63 - 1, nineteen digits")
        << "9223372036854775807"
        << "9 Trillionen 223 Billiarden 372 Billionen 036 Milliarden 854 Millionen 775 Tausend "
           "807"
        << QStringList{"9", "223", "372", "036", "854", "775", "807"};
}

void TestRegister::groupDisplay() {
    QFETCH(QString, plain);
    QFETCH(QString, word);
    QFETCH(QStringList, panels);
    Fixture f;
    // Every panel is marked first, so any panel the refresh leaves unwritten still reads "stale"
    // afterwards.
    f.display.StatusBar1.fill("stale");
    // The refresh works from the plain decimal text, not from the register's total.
    RefreshGroupDisplay(f.display, plain.toStdString());
    QCOMPARE(q(f.display.WordLabel), word);
    // As a label shows it, a line may break only between two groups: the
    // pieces between ordinary spaces are the groups, each one's digits
    // joined to its name by a no-break space, the units last.
    const QString shownWord = q(ShownGroupPhrase(f.display.WordLabel));
    // Turning the no-break spaces back into ordinary spaces must give WordLabel again, so the
    // shown phrase differs from it only in which spaces may break.
    QCOMPARE(QString(shownWord).replace(QChar(0x00A0), ' '), word);
    const QStringList groups = shownWord.split(' ');
    // Rounds the digit count up to whole groups of three; for example, 10 digits give (10 + 2) / 3
    // = 4 groups.
    QCOMPARE(groups.size(), (plain.size() + 2) / 3);
    // Every group but the last is one to three digits, a no-break space and a capitalised name.
    // The last group, the units, is bare digits.
    for (qsizetype i = 0; i + 1 < groups.size(); ++i)
        QVERIFY2(QRegularExpression("^\\d{1,3}\u00a0[A-Z][a-z]+$").match(groups[i]).hasMatch(),
                 qPrintable(groups[i]));
    QVERIFY(QRegularExpression("^\\d{1,3}$").match(groups.last()).hasMatch());
    QStringList shown;
    for (int index = 5; index <= 17; index += 2) {
        shown << f.panel(index);
    }
    QCOMPARE(shown, panels);
    // Caption panels are never written by a refresh.
    QCOMPARE(f.panel(6), QString("stale"));
    QCOMPARE(f.panel(18), QString("stale"));
}

// Sets 2^20 + 2^2 + 2^0 = 1048576 + 4 + 1 = 1048581, seven digits in three groups held by panels
// 13, 15 and 17. Clearing position 20 leaves 5, a single group, and the higher panels must fall
// back to "0" instead of keeping the old digits.
void TestRegister::shorterValueZeroesHigherPanels() {
    Fixture f;
    f.click({0, 2, 20}); // 1048581
    QCOMPARE(f.panel(13), QString("1"));
    QCOMPARE(f.panel(15), QString("048"));
    f.click({20}); // back to 5
    QCOMPARE(f.panel(17), QString("5"));
    for (const int index : {15, 13, 11, 9, 7, 5}) {
        QCOMPARE(f.panel(index), QString("0"));
    }
    QCOMPARE(q(f.display.WordLabel), QString("5"));
}

// Each row lists the positions clicked in order and then the expected total, PotenzLabel,
// SumValueLabel, HEXEdit and status panel 3. The "62 then 10" row shows that PotenzLabel and panel
// 3 follow the last click (1024) while the sum and hex text follow the total. Panel 3 is written
// without dots, while PotenzLabel has them.
void TestRegister::setPath_data() {
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("potenz");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("lastPowerPanel");
    QTest::newRow("position 0") << QList<int>{0} << qint64(1) << "1"
                                << "1"
                                << "1"
                                << "1";
    QTest::newRow("position 10") << QList<int>{10} << qint64(1024) << "1.024"
                                 << "1.024"
                                 << "400"
                                 << "1024";
    QTest::newRow("position 62") << QList<int>{62} << (qint64(1) << 62)
                                 << "4.611.686.018.427.387.904"
                                 << "4.611.686.018.427.387.904"
                                 << "4000000000000000"
                                 << "4611686018427387904";
    QTest::newRow("62 then 10") << QList<int>{62, 10} << ((qint64(1) << 62) + 1024) << "1.024"
                                << "4.611.686.018.427.388.928"
                                << "4000000000000400"
                                << "1024";
    QTest::newRow("1 then 2") << QList<int>{1, 2} << qint64(6) << "4"
                              << "6"
                              << "6"
                              << "4";
}

// CurrentBit and the indicator colour are checked after every click, not just at the end, so a
// later click cannot hide a wrong intermediate state.
void TestRegister::setPath() {
    QFETCH(QList<int>, positions);
    QFETCH(qint64, total);
    QFETCH(QString, potenz);
    QFETCH(QString, sum);
    QFETCH(QString, hex);
    QFETCH(QString, lastPowerPanel);
    Fixture f;
    for (const int n : positions) {
        f.click({n});
        QCOMPARE(f.reg.CurrentBit, std::uint8_t(n));
        QCOMPARE(f.display.BitShapes[static_cast<std::size_t>(n)], Red);
    }
    QCOMPARE(f.reg.TotalValue, total);
    QCOMPARE(f.reg.LastPower, PowerOfTwo(static_cast<std::uint8_t>(positions.last())));
    QCOMPARE(q(f.display.PotenzLabel), potenz);
    QCOMPARE(q(f.display.SumValueLabel), sum);
    QCOMPARE(f.panel(1), sum);
    QCOMPARE(q(f.display.HEXEdit), hex);
    QCOMPARE(f.panel(3), lastPowerPanel);
}

// Sets 32 + 128 = 160, then clears position 7. PotenzLabel drops to "0", but panel 3 shows 128,
// the weight of the position just cleared.
void TestRegister::clearPath() {
    Fixture f;
    f.click({5, 7});
    f.click({7});
    QCOMPARE(f.reg.TotalValue, qint64(32));
    QCOMPARE(f.display.BitShapes[7], Gray);
    QCOMPARE(q(f.display.PotenzLabel), QString("0"));
    QCOMPARE(f.panel(3), QString("128"));
    QCOMPARE(q(f.display.HEXEdit), QString("20"));

    // The spelled-out words follow the total on the clear path as well.
    QCOMPARE(q(f.display.SpelledOutWord), QString("zweiunddreißig"));

    // Clearing the only remaining position brings the total to zero. All the total displays then
    // read zero, yet LastPower and panel 3 keep 32, the cleared weight.
    f.click({5}); // the last set position
    QCOMPARE(f.reg.TotalValue, qint64(0));
    QCOMPARE(q(f.display.SpelledOutWord), QString("null"));
    QCOMPARE(q(f.display.SumValueLabel), QString("0"));
    QCOMPARE(f.panel(1), QString("0"));
    QCOMPARE(q(f.display.PotenzLabel), QString("0"));
    QCOMPARE(q(f.display.WordLabel), QString("0"));
    QCOMPARE(q(f.display.HEXEdit), QString("0"));
    QCOMPARE(f.panel(3), QString("32"));
    QCOMPARE(f.reg.LastPower, qint64(32));
}

// Two clicks on one position cancel each other whatever its starting state. Position 40 goes clear
// then set again, and position 17 goes set then clear again.
void TestRegister::toggleTwiceRestoresTotal() {
    Fixture f;
    f.click({3, 40});
    const qint64 before = f.reg.TotalValue;
    const Rgb indicator = f.display.BitShapes[40];
    f.click({40, 40});
    QCOMPARE(f.reg.TotalValue, before);
    QCOMPARE(f.display.BitShapes[40], indicator);
    f.click({17, 17});
    QCOMPARE(f.reg.TotalValue, before);
    QCOMPARE(f.display.BitShapes[17], Gray);
}

// Setting every position adds 2^0 through 2^62, giving the largest total, 2^63 - 1, which all four
// displays are checked against.
void TestRegister::allPositionsSet() {
    Fixture f;
    for (int n = 0; n < BitCount; ++n) {
        f.click({n});
    }
    QCOMPARE(f.reg.TotalValue, qint64(9223372036854775807));
    QCOMPARE(q(f.display.SumValueLabel), QString("9.223.372.036.854.775.807"));
    QCOMPARE(q(f.display.HEXEdit), QString("7FFFFFFFFFFFFFFF"));
    QCOMPARE(q(f.display.WordLabel),
             QString("9 Trillionen 223 Billiarden 372 Billionen 036 Milliarden 854 Millionen 775 "
                     "Tausend 807"));
    QCOMPARE(q(f.display.SpelledOutWord),
             QString("neun Trillionen zweihundertdreiundzwanzig Billiarden "
                     "dreihundertzweiundsiebzig Billionen sechsunddreißig Milliarden "
                     "achthundertvierundfünfzig Millionen "
                     "siebenhundertfünfundsiebzigtausendachthundertsieben"));
}

// The register starts with nonzero fields and one red indicator, so the checks below show that
// FormCreate overwrites every part of that state.
void TestRegister::formCreateStartsZeroedAndGray() {
    NumberRegister reg{123, 64, 6};
    Display display;
    display.BitShapes[6] = Red;
    FormCreate(reg, display);
    QCOMPARE(reg.TotalValue, qint64(0));
    QCOMPARE(reg.LastPower, qint64(0));
    for (const Rgb fill : display.BitShapes) {
        QCOMPARE(fill, Gray);
    }
    // The very first click on any position takes the set path.
    BitButtonClick(reg, display, 6);
    // 64 is 2^6, so the position was set from a zero total rather than toggled against the stale
    // fields.
    QCOMPARE(reg.TotalValue, qint64(64));
}

// Positions 63 and 255 lie past the last position, 62. Clicks on them must leave both the total
// and every field of the display unchanged.
void TestRegister::outOfRangeTagIsIgnored() {
    Fixture f;
    f.click({4});
    // The copy is taken after a valid click, so the equality check below covers a display that
    // already holds text.
    const Display before = f.display;
    BitButtonClick(f.reg, f.display, 63);
    BitButtonClick(f.reg, f.display, 255);
    QCOMPARE(f.reg.TotalValue, qint64(16));
    QVERIFY(f.display == before);
}

// Generates a main that runs the slots without creating an application object. Because the
// Q_OBJECT class is defined in this .cpp file, its moc output is included here.
QTEST_APPLESS_MAIN(TestRegister)
#include "tst_register.moc"
