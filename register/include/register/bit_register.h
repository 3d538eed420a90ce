#pragma once
// The bit register: 63 positions whose state is the fill of their indicator
// in Display::BitShapes, and the running total of their weights.

#include "register/display.h"

#include <cstdint>

namespace bitorama {

// The register's variables. The window holds exactly one for its lifetime,
// so a program run has one register; a test simply makes a fresh one.
struct NumberRegister {
    std::int64_t TotalValue = 0;
    std::int64_t LastPower = 0;  // weight of the position toggled last
    std::uint8_t CurrentBit = 0; // position being toggled
};

std::int64_t PowerOfTwo(std::uint8_t n);

bool IsSet(const Display& display, int position);

// Zeroes the register when the window is created; every indicator starts gray.
void FormCreate(NumberRegister& reg, Display& display);

// Toggles the position given by the clicked bit button's tag and refreshes
// every display of the total.
void BitButtonClick(NumberRegister& reg, Display& display, std::uint8_t tag);

// Brings the register to value (0 ... 2^63 - 1) the way clicks would: every
// position whose state differs is toggled through BitButtonClick, lowest
// first, so every display and LastPower read as after those clicks, and shown
// verdicts stay. A value already there, or a negative one, changes nothing.
// Returns whether any position was toggled.
bool LoadValue(NumberRegister& reg, Display& display, std::int64_t value);

} // namespace bitorama
