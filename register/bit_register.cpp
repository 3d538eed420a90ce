/*
 * Keeps a 63-position register whose state lives only in the indicator fills of a Display, plus a
 * running total in NumberRegister. BitButtonClick toggles one position and rewrites every text
 * derived from the total. LoadValue reaches any non-negative value by calling BitButtonClick on
 * each differing position, so both paths leave the same displays.
 */
#include "register/bit_register.h"

#include "register/group_words.h"
#include "register/number_texts.h"
#include "register/number_words.h"

#include <cstddef>

namespace bitorama {

// The loop doubles n times. The largest position used, 62, gives 4611686018427387904, which still
// fits in std::int64_t.
std::int64_t PowerOfTwo(std::uint8_t n) {
    std::int64_t power = 1;
    for (std::uint8_t i = 0; i < n; ++i) {
        power *= 2;
    }
    return power;
}

bool IsSet(const Display& display, int position) {
    return display.BitShapes[static_cast<std::size_t>(position)] != Gray;
}

void FormCreate(NumberRegister& reg, Display& display) {
    reg.LastPower = 0;
    reg.TotalValue = 0;
    display.BitShapes.fill(Gray);
}

void BitButtonClick(NumberRegister& reg, Display& display, std::uint8_t tag) {
    // A tag of 63 or more leaves the register and the Display untouched.
    if (tag >= BitCount) {
        return;
    }
    const std::uint8_t n = tag;
    reg.CurrentBit = n;
    Rgb& indicator = display.BitShapes[n];

    std::string s;
    if (!IsSet(display, n)) {
        indicator = Red;
        reg.LastPower = PowerOfTwo(n);
        display.PotenzLabel = GroupedDecimalText(reg.LastPower);
        reg.TotalValue += reg.LastPower;
        s = GroupedDecimalText(reg.TotalValue);
    } else {
        // Clearing shows "0" as the power but keeps the position's weight in LastPower for the
        // status panel. For example, clearing position 5 takes the total from 32 to 0 while the
        // panel still shows 32.
        indicator = Gray;
        display.PotenzLabel = "0";
        reg.LastPower = PowerOfTwo(n);
        reg.TotalValue -= reg.LastPower;
        s = GroupedDecimalText(reg.TotalValue);
    }
    // Both paths show the new total in hexadecimal, so clearing the last set
    // position brings this field back to "0" like every other display.
    display.HEXEdit = HexText(reg.TotalValue);

    display.SumValueLabel = s;
    display.StatusBar1[TotalPanel] = display.SumValueLabel;
    display.StatusBar1[LastPowerPanel] = PlainDecimalText(reg.LastPower);
    RefreshGroupDisplay(display, PlainDecimalText(reg.TotalValue));
    display.SpelledOutWord = SpelledOutNumber(reg.TotalValue);
}

bool LoadValue(NumberRegister& reg, Display& display, std::int64_t value) {
    if (value < 0) {
        return false;
    }
    bool changed = false;
    for (std::uint8_t n = 0; n < BitCount; ++n) {
        // A non-negative std::int64_t has bit 63 clear, so positions 0 to 62 cover every bit of
        // value. Because the loop goes lowest first, LastPower ends as the weight of the highest
        // toggled position.
        const bool wanted = ((value >> n) & 1) != 0;
        if (IsSet(display, n) != wanted) {
            BitButtonClick(reg, display, n);
            changed = true;
        }
    }
    return changed;
}

} // namespace bitorama
