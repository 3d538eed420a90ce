// Cross-checks of the register against independent arithmetic: every power
// of two and its predecessor, thousands of random totals, and a long random
// walk of toggles, runs and resets through the handlers.

#include "divisibility/divisibility_rules.h"
#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "reference_texts.h"
#include "register/bit_register.h"
#include "register_fixture.h"

#include <QTest>

#include <cstdint>
#include <ios>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace bitorama;

namespace {

const char* const GroupNames[] = {"Tausend",   "Millionen",  "Milliarden",
                                  "Billionen", "Billiarden", "Trillionen"};

// Checks every display of the total against an independent formatting of
// `value`, and the indicators against its bits.
void checkDisplays(const NumberRegister& reg, const Display& display, std::uint64_t value) {
    QCOMPARE(std::uint64_t(reg.TotalValue), value);
    for (int n = 0; n < BitCount; ++n) {
        QCOMPARE(IsSet(display, n), ((value >> n) & 1U) != 0);
    }
    const std::string plain = std::to_string(value);
    QCOMPARE(display.SumValueLabel, reference::groupedText(std::int64_t(value)));
    QCOMPARE(display.StatusBar1[1], display.SumValueLabel);
    QCOMPARE(display.HEXEdit, reference::hexText(std::int64_t(value)));

    // The phrase alternates groups and the names of the groups, from the top:
    // read back, it gives the plain decimal text.
    std::istringstream words(display.WordLabel);
    std::vector<std::string> tokens;
    for (std::string token; words >> token;) {
        tokens.push_back(token);
    }
    QVERIFY(tokens.size() % 2 == 1);
    const std::size_t groups = (tokens.size() + 1) / 2;
    QCOMPARE(groups, (plain.size() + 2) / 3);
    std::string joined;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (i % 2 == 0) {
            QVERIFY(i == 0 ? tokens[i].size() <= 3 : tokens[i].size() == 3);
            joined += tokens[i];
        } else {
            QCOMPARE(tokens[i], std::string(GroupNames[groups - 2 - i / 2]));
        }
    }
    QCOMPARE(joined, plain);
    QCOMPARE(display.WordLabel.find("  "), std::string::npos);

    // Panels 5, 7, ..., 17 joined give the plain text once the "0" panels
    // above the leading group are dropped.
    std::string panels;
    for (int index = 5; index <= 17; index += 2) {
        const std::string& panel = display.StatusBar1[static_cast<std::size_t>(index)];
        const bool aboveLeading = (17 - index) / 2 >= static_cast<int>(groups);
        if (aboveLeading) {
            QCOMPARE(panel, std::string("0"));
        } else {
            panels += panel;
        }
    }
    QCOMPARE(panels, plain);
}

std::vector<std::uint64_t> referenceValues() {
    std::vector<std::uint64_t> values;
    for (int n = 0; n < BitCount; ++n) {
        values.push_back(std::uint64_t(1) << n);
        values.push_back((std::uint64_t(1) << n) - 1);
    }
    values.push_back(0x7FFFFFFFFFFFFFFFULL);
    std::mt19937_64 random(20240603);
    // Random totals of every magnitude: a random mask over a random bit width.
    for (int i = 0; i < 4000; ++i) {
        const int width = static_cast<int>(random() % BitCount) + 1;
        values.push_back(random() & ((std::uint64_t(1) << width) - 1));
    }
    return values;
}

} // namespace

class TestReference : public QObject {
    Q_OBJECT

private slots:
    void powerOfTwo();
    void displaysAgreeWithIndependentFormatting();
    void verdictsAgreeWithDivision();
    void randomWalkKeepsEveryDisplayConsistent();
};

void TestReference::powerOfTwo() {
    for (int n = 0; n < BitCount; ++n) {
        QCOMPARE(std::uint64_t(PowerOfTwo(static_cast<std::uint8_t>(n))), std::uint64_t(1) << n);
    }
}

void TestReference::displaysAgreeWithIndependentFormatting() {
    for (const std::uint64_t value : referenceValues()) {
        RegisterFixture f(value);
        NumberRegister& reg = f.reg;
        Display& display = f.display;
        if (value == 0) {
            // Zero is shown once a position has been set and cleared again.
            BitButtonClick(reg, display, 0);
            BitButtonClick(reg, display, 0);
        }
        checkDisplays(reg, display, value);
        if (QTest::currentTestFailed()) {
            qWarning("value %llu", static_cast<unsigned long long>(value));
            return;
        }
    }
}

void TestReference::verdictsAgreeWithDivision() {
    for (const std::uint64_t value : referenceValues()) {
        if (value == 0) {
            continue; // the rules for 0 are tabled, not arithmetic
        }
        RegisterFixture f(value);
        NumberRegister& reg = f.reg;
        Display& display = f.display;
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            if (RunDivisibilityTest(d, reg, display) != (value % std::uint64_t(d) == 0)) {
                QFAIL(qPrintable(QString("%1 by %2").arg(value).arg(d)));
            }
        }
    }
}

void TestReference::randomWalkKeepsEveryDisplayConsistent() {
    NumberRegister reg;
    Display display;
    FormCreate(reg, display);
    std::mt19937 random(63);
    std::uint64_t expected = 0;
    bool tested = false;
    for (int step = 0; step < 5000; ++step) {
        const unsigned action = random() % 100;
        if (action < 80) {
            const auto n = static_cast<std::uint8_t>(random() % BitCount);
            expected ^= std::uint64_t(1) << n;
            BitButtonClick(reg, display, n);
            QCOMPARE(reg.CurrentBit, n);
            QCOMPARE(std::uint64_t(reg.LastPower), std::uint64_t(1) << n);
        } else if (action < 88) {
            CtrlUpDownStep(display, random() % 2 ? 1 : -1);
        } else if (action < 92 && !tested) {
            OKBtnClick(reg, display);
            tested = true;
        } else if (action < 96 && !tested) {
            TestAllBitBtnClick(reg, display);
            tested = true;
        } else if (action >= 96 && tested) {
            RetryBtnClick(reg, display);
            expected = 0;
            tested = false;
        }

        QCOMPARE(display.OKBtnEnabled, !tested);
        QCOMPARE(display.TestAllBitBtnEnabled, !tested);
        QCOMPARE(display.RetryBtnEnabled, tested);
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            QVERIFY(!(display.verdictVisible(VerdictText(d, true)) &&
                      display.verdictVisible(VerdictText(d, false))));
        }
        QCOMPARE(display.CtrlEdit, std::to_string(display.CtrlUpDownPosition));
        QVERIFY(display.CtrlUpDownPosition >= MinDivisor &&
                display.CtrlUpDownPosition <= MaxDivisor);

        // The total is the sum of the weights of the red indicators.
        std::uint64_t sum = 0;
        for (int n = 0; n < BitCount; ++n) {
            if (IsSet(display, n)) {
                sum += std::uint64_t(1) << n;
            }
        }
        QCOMPARE(sum, expected);
        if (reg.TotalValue != 0 || reg.LastPower != 0) {
            checkDisplays(reg, display, expected);
        } else {
            // Right after a reset the status panels 1 and 3 are empty.
            QCOMPARE(display.HEXEdit, std::string("0"));
            QCOMPARE(display.SumValueLabel, std::string("0"));
        }
        if (QTest::currentTestFailed()) {
            qWarning("step %d", step);
            return;
        }
    }
}

QTEST_APPLESS_MAIN(TestReference)
#include "tst_reference.moc"
