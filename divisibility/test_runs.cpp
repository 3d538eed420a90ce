/*
 * Handles the three run buttons and turns the verdicts on screen into a single sentence. A single
 * run parses the divisor from CtrlEdit, and a full run goes from MinDivisor to MaxDivisor. Both
 * disable the run buttons, enable RetryBtn, and show each verdict through ShowVerdict.
 * RetryBtnClick undoes all of this: it zeroes the register, resets the value displays and bit
 * shapes, hides every verdict and re-enables the run buttons. RunOutcomeText reads back which
 * verdict labels are visible, so it reflects every run since the last reset.
 */
#include "divisibility/test_runs.h"

#include "divisibility/divisibility_rules.h"
#include "register/group_words.h"
#include "register/number_texts.h"
#include "register/number_words.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bitorama {

namespace {

void ShowVerdict(int divisor, const NumberRegister& reg, Display& display) {
    DivisibilityVerdict verdict = RunDivisibilityTestWithWorking(divisor, reg, display);
    // VerdictText gives one label id per divisor and outcome; the working is stored under that
    // same id, so it belongs to the label being shown.
    const int text = VerdictText(divisor, verdict.Divisible);
    display.verdictVisible(text) = true;
    display.verdictWorking(text) = std::move(verdict.Working);
}

// "2", "2 und 4", "2, 4 und 8"
std::string DivisorList(const std::vector<int>& divisors) {
    std::string list;
    for (std::size_t i = 0; i < divisors.size(); ++i) {
        if (i > 0) {
            // The last two entries are joined by " und " and earlier ones by ", ", so {2, 4, 8}
            // gives "2, 4 und 8".
            list += i + 1 == divisors.size() ? " und " : ", ";
        }
        list += std::to_string(divisors[i]);
    }
    return list;
}

} // namespace

void OKBtnClick(const NumberRegister& reg, Display& display) {
    display.RetryBtnEnabled = true;
    display.TestAllBitBtnEnabled = false;
    display.OKBtnEnabled = false;

    // CtrlEdit only ever holds the selector's position; its low byte is the divisor.
    const std::string& text = display.CtrlEdit;
    int number = 0;
    // If parsing fails, number stays 0, the divisor is out of range and no verdict is shown, but
    // the buttons have already been switched.
    std::from_chars(text.data(), text.data() + text.size(), number);
    // For example, "258" gives the divisor 2.
    const int divisor = static_cast<std::uint8_t>(number);
    if (divisor >= MinDivisor && divisor <= MaxDivisor) {
        ShowVerdict(divisor, reg, display);
    }
}

void TestAllBitBtnClick(const NumberRegister& reg, Display& display) {
    display.TestAllBitBtnEnabled = false;
    display.RetryBtnEnabled = true;
    display.OKBtnEnabled = false;
    for (int divisor = MinDivisor; divisor <= MaxDivisor; ++divisor) {
        ShowVerdict(divisor, reg, display);
    }
}

void RetryBtnClick(NumberRegister& reg, Display& display) {
    for (const int panel : TriadPanels) {
        // The triad panels go back to "0", while the last-power and total panels are emptied.
        display.StatusBar1[static_cast<std::size_t>(panel)] = "0";
    }
    display.StatusBar1[LastPowerPanel] = "";
    display.StatusBar1[TotalPanel] = "";

    display.TestAllBitBtnEnabled = true;
    display.HEXEdit = "0";
    display.OKBtnEnabled = true;
    display.RetryBtnEnabled = false;

    display.VerdictVisible.fill(false);
    for (std::string& working : display.VerdictWorking) {
        working.clear();
    }

    // The register is reset before PotenzLabel and SpelledOutWord are derived from it, so they
    // show the zeroed values.
    reg.LastPower = 0;
    reg.TotalValue = 0;

    display.PotenzLabel = PlainDecimalText(reg.LastPower);
    display.SumValueLabel = "0";
    // The number word goes back to 0 with every other display of the value.
    display.WordLabel = "0";
    display.SpelledOutWord = SpelledOutNumber(reg.TotalValue);

    display.BitShapes.fill(Gray);
}

std::string RunOutcomeText(const Display& display) {
    std::vector<int> divisible;
    std::vector<int> notDivisible;
    for (int d = MinDivisor; d <= MaxDivisor; ++d) {
        // Both labels of each divisor are checked, and the lists come out in divisor order; after
        // a reset both lists are empty.
        if (display.verdictVisible(VerdictText(d, true))) {
            divisible.push_back(d);
        }
        if (display.verdictVisible(VerdictText(d, false))) {
            notDivisible.push_back(d);
        }
    }
    std::string text;
    if (!divisible.empty()) {
        text = "Teilbar durch " + DivisorList(divisible);
    }
    if (!notDivisible.empty()) {
        // The capital "Nicht" is used when no divisible part comes before it.
        text += (text.empty() ? "Nicht" : "; nicht") + std::string(" teilbar durch ") +
                DivisorList(notDivisible);
    }
    // The full stop is added only to a non-empty sentence.
    return text.empty() ? text : text + ".";
}

} // namespace bitorama
