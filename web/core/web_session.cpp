/*
 * Holds one register and its Display and forwards each user event to the core's click handlers, so
 * the page and the replay driver change the state only through the desktop window's paths.
 * BitColumnTexts words a bit column's texts the same way.
 */
#include "web_session.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "register/number_texts.h"

#include <cstdint>

namespace bitorama {

WebSession::WebSession() {
    FormCreate(Register_, Display_);
}

void WebSession::bitClick(int position) {
    // Positions outside 0 to BitCount-1 are dropped before the narrowing cast to uint8_t.
    if (position < 0 || position >= BitCount)
        return;
    BitButtonClick(Register_, Display_, static_cast<std::uint8_t>(position));
}

void WebSession::selectorStep(int step) {
    CtrlUpDownStep(Display_, step);
}

void WebSession::ok() {
    if (Display_.OKBtnEnabled)
        OKBtnClick(Register_, Display_);
}

void WebSession::all() {
    if (Display_.TestAllBitBtnEnabled)
        TestAllBitBtnClick(Register_, Display_);
}

void WebSession::retry() {
    if (Display_.RetryBtnEnabled)
        RetryBtnClick(Register_, Display_);
}

ParsedNumber WebSession::loadText(std::string_view text) {
    const ParsedNumber number = ParseNumber(text);
    // A refused number leaves the register and the Display untouched; the caller reads Accepted
    // from the returned value.
    if (number.Accepted)
        LoadValue(Register_, Display_, number.Value);
    return number;
}

std::string WebSession::numberText(CopiedForm form) const {
    switch (form) {
    case CopiedForm::Grouped:
        return Display_.SumValueLabel;
    case CopiedForm::Digits:
        return PlainDecimalText(Register_.TotalValue);
    case CopiedForm::Hex:
        // With its prefix, so that pasting it back reads it as hexadecimal.
        return PrefixedHexText(Register_.TotalValue);
    case CopiedForm::Word:
        return Display_.WordLabel;
    case CopiedForm::SpelledOut:
        return Display_.SpelledOutWord;
    }
    // Reached only for a value outside the enumerators, which yields an empty text.
    return {};
}

BitTexts BitColumnTexts(int position, bool set) {
    const std::string n = PlainDecimalText(position);
    const std::string weight = GroupedDecimalText(PowerOfTwo(static_cast<std::uint8_t>(position)));
    const std::string state = set ? "gesetzt" : "nicht gesetzt";
    // Position 3, not set, gives "Bit 3, Wert 8, nicht gesetzt", "Bit 3 nicht gesetzt" and "2^3 =
    // 8".
    return {"Bit " + n + ", Wert " + weight + ", " + state, "Bit " + n + " " + state,
            "2^" + n + " = " + weight};
}

} // namespace bitorama
