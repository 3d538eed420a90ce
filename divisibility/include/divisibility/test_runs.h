#pragma once
// The run buttons: a single run for the chosen divisor, a run of all nine,
// and the reset that brings register, value displays and buttons back.

#include "register/bit_register.h"

namespace bitorama {

void OKBtnClick(const NumberRegister& reg, Display& display);
void TestAllBitBtnClick(const NumberRegister& reg, Display& display);
void RetryBtnClick(NumberRegister& reg, Display& display);

} // namespace bitorama
