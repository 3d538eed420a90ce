#pragma once
// The run buttons: a single run for the chosen divisor, a run of all nine,
// and the reset that brings register, value displays and buttons back.

#include "register/bit_register.h"

#include <string>

namespace bitorama {

void OKBtnClick(const NumberRegister& reg, Display& display);
void TestAllBitBtnClick(const NumberRegister& reg, Display& display);
void RetryBtnClick(NumberRegister& reg, Display& display);

// The verdicts on screen as one German sentence for a screen reader to say
// once after a run: "Teilbar durch 2, 4 und 8; nicht teilbar durch 3, 5, 6,
// 7, 9 und 10." after all nine, "Nicht teilbar durch 2." after one; empty
// while no verdict is shown.
std::string RunOutcomeText(const Display& display);

} // namespace bitorama
