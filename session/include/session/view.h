#pragma once
// What the window shows, control by control, as a front end applies it:
// for every named control its text, whether it is visible and enabled, its
// accessible name and its description (tooltip and what a screen reader
// hears beside the name); the status panels; the bit columns. Made from
// the register and the Display, so that a new field of the Display reaches
// both front ends by one line here.

#include "register/bit_register.h"
#include "register/display.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bitorama {

struct ControlView {
    std::string_view Name;
    std::optional<std::string> Text{}; // none: the control keeps its caption
    bool Visible = true;
    bool Enabled = true;
    std::string AccessibleName{}; // empty: the toolkit's own (the caption, or none)
    std::string Description{};    // tooltip and accessible description; empty: none
    friend bool operator==(const ControlView&, const ControlView&) = default;
};

struct BitView {
    bool Set = false;
    Rgb Fill = Gray;
    std::string ButtonName; // "Bit 5, Wert 32, gesetzt"
    std::string ShapeName;  // "Bit 5 gesetzt"
    std::string ToolTip;    // "2^5 = 32"
    friend bool operator==(const BitView&, const BitView&) = default;
};

struct View {
    std::vector<ControlView> Controls; // in the order of the form description
    std::array<std::string, StatusPanelCount> Panels{};
    std::array<BitView, BitCount> Bits{};
    int SelectorPosition = 2;
    // What a screen reader says once after a run; empty while no verdict
    // is shown.
    std::string RunOutcome;
    std::string TotalDigits; // the total in plain decimal, for the page's address

    const ControlView* find(std::string_view name) const;
    friend bool operator==(const View&, const View&) = default;
};

View MakeView(const NumberRegister& reg, const Display& display);

// What a bit's column tells assistive technology and the tooltip.
BitView MakeBitView(int position, bool set, Rgb fill);

} // namespace bitorama
