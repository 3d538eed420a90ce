#pragma once
// The divisor selector and the two lines that explain the chosen rule.

#include "register/display.h"

namespace bitorama {

// Called after a click on an arrow of CtrlUpDown changed its position.
void CtrlUpDownClick(Display& display);

// One click on an arrow (step +1 or -1): moves the position within 2 ... 10
// without wrapping and calls CtrlUpDownClick only when it moved.
// Returns whether the position changed.
bool CtrlUpDownStep(Display& display, int step);

} // namespace bitorama
