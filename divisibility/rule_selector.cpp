/*
 * Keeps the divisor selector's position between MinDivisor and MaxDivisor and shows the chosen
 * divisor's rule in two note lines taken from a constant table. CtrlUpDownStep moves the position
 * by one and calls CtrlUpDownClick only when the position actually changed. CtrlUpDownClick
 * mirrors the position into CtrlEdit, which OKBtnClick later parses, and copies the matching table
 * row into the note labels.
 */
#include "divisibility/rule_selector.h"

#include "register/number_texts.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace bitorama {

namespace {

// One row per divisor; line2Visible hides the second note line for rows whose second line is not
// shown.
struct RuleExplanation {
    std::string_view line1;
    bool line2Visible;
    std::string_view line2;
};

// Indexed by divisor - 2.
constexpr std::array<RuleExplanation, 9> Explanations = {{
    {"jede gerade Zahl ist durch 2 teilbar", true, "das Bit 0 muss den Binärwert 0 führen"},
    {"die Quersumme der Zahl muss durch 3 teilbar sein", true, "die Zahl muss größer Null sein"},
    {"die Zahl der letzten beiden Ziffern muss durch 4 teilbar sein oder 00 lauten", true,
     "die Zahl muss gerade und größer Null sein"},
    {"die letzte Ziffer muss 0 oder 5 lauten", true, "der Eingabegwert muss größer als Null sein"},
    {"die Zahl muss durch 2 und durch 3 teilbar sein", false, "die Zahl muss gerade sein"},
    {"Test eigentlich nicht möglich", false, "aber wir dividieren einfach durch 7!!!"},
    {"die die letzten drei Ziffern als Zahl müssen durch 8 teilbar sein", false,
     "die Zahl muss gerade sein"},
    {"die Quersumme der Zahl muss durch 9 teilbar sein", false,
     "das Bit 0 muss den Binärwert 0 führen"},
    {"der Eingabewert muss auf Null enden", true, "der Eingabegwert muss größer als Null sein"},
}};

} // namespace

void CtrlUpDownClick(Display& display) {
    const int p = display.CtrlUpDownPosition;
    // CtrlEdit follows the position even when it is out of range, while the note labels keep the
    // previous rule.
    display.CtrlEdit = PlainDecimalText(p);
    if (p < MinDivisor || p > MaxDivisor) {
        return;
    }
    // Position MinDivisor selects the first row.
    const RuleExplanation& rule = Explanations[static_cast<std::size_t>(p - MinDivisor)];
    display.NoteLabel1 = rule.line1;
    display.NoteLabel2Visible = rule.line2Visible;
    display.NoteLabel2 = rule.line2;
}

bool CtrlUpDownStep(Display& display, int step) {
    const int from = display.CtrlUpDownPosition;
    // Any step that is not positive, zero included, counts as a step of -1.
    int to = from + (step > 0 ? 1 : -1);
    // There is no wrap-around: a +1 step at MaxDivisor leaves the position as it was, and the
    // function returns false.
    if (to < MinDivisor || to > MaxDivisor) {
        to = from;
    }
    if (to == from) {
        return false;
    }
    display.CtrlUpDownPosition = to;
    CtrlUpDownClick(display);
    return true;
}

} // namespace bitorama
