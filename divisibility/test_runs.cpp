#include "divisibility/test_runs.h"

#include "divisibility/divisibility_rules.h"
#include "register/group_words.h"
#include "register/number_texts.h"
#include "register/number_words.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

namespace bitorama {

namespace {

void ShowVerdict(int divisor, const NumberRegister& reg, Display& display) {
    DivisibilityVerdict verdict = RunDivisibilityTestWithWorking(divisor, reg, display);
    const int text = VerdictText(divisor, verdict.Divisible);
    display.verdictVisible(text) = true;
    display.verdictWorking(text) = std::move(verdict.Working);
}

} // namespace

void OKBtnClick(const NumberRegister& reg, Display& display) {
    display.RetryBtnEnabled = true;
    display.TestAllBitBtnEnabled = false;
    display.OKBtnEnabled = false;

    // CtrlEdit only ever holds the selector's position; its low byte is the divisor.
    const std::string& text = display.CtrlEdit;
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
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

    reg.LastPower = 0;
    reg.TotalValue = 0;

    display.PotenzLabel = PlainDecimalText(reg.LastPower);
    display.SumValueLabel = "0";
    // The number word goes back to 0 with every other display of the value.
    display.WordLabel = "0";
    display.SpelledOutWord = SpelledOutNumber(reg.TotalValue);

    display.BitShapes.fill(Gray);
}

} // namespace bitorama
