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
#include <cstdint>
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
    // Only while the learning aids are shown: the last step changed this bit
    // (marked until the next change, not by colour alone), and ButtonName
    // ends with ", geändert".
    bool Changed = false;
    friend bool operator==(const BitView&, const BitView&) = default;
};

// Marks on a shown text: bit j marks the j-th character from the right end
// (0: the last), as number_steps.h counts them; a dot counts as a character.
using TextMarks = std::uint32_t;

// One part of a number word (word_parts.h) as the learning aids show it: a
// control the user points at, focuses or taps to see its digits marked.
struct PartView {
    std::string Name;  // "GroupPart0", "SpelledPart2", ... (aids.h), in the word's order
    std::string Text;  // as in the word; empty for a zero group the spelled-out word leaves out
    std::string Label; // shown: the text, or "0 Millionen — wird nicht gesprochen"
    // What a screen reader hears: "sechshundertelf Billiarden: Stellen 16 bis 18".
    std::string AccessibleName;
    // The notes on two-digit numbers spoken ones first, joined by "; ":
    // "dreiundvierzig: erst 3 Einer, dann 4 Zehner"; empty: none.
    std::string Description;
    std::vector<std::string> OnesFirst; // the same notes, one by one
    bool Spoken = true;                 // false: a zero group no word speaks
    int LowPlace = 1;                   // the places it stands for, from the right, 1-based
    int HighPlace = 1;
    bool Pointed = false; // its digits are the ones marked (AidsView::TotalPointed)
    friend bool operator==(const PartView&, const PartView&) = default;
};

// The learning aids. While they are hidden this is AidsView{} and nothing
// else of the View differs from a View without them.
struct AidsView {
    bool Shown = false;
    // The four step buttons (aids.h: StepButtons()), in their order.
    std::vector<ControlView> Buttons;
    // The last step's sentence, until the next change of the number; empty:
    // none. The Outcome of the step announces it politely.
    std::string Sentence;
    // Characters changed by the last step, until the next change: in
    // SumValueLabel (and status panel TotalPanel, which shows the same text)
    // and in HEXEdit. The changed bits are BitView::Changed.
    TextMarks TotalChanged = 0;
    TextMarks HexChanged = 0;
    std::vector<PartView> GroupParts;   // WordLabel in parts ("4 Trillionen", ...)
    std::vector<PartView> SpelledParts; // SpelledOutWord in parts ("vier Trillionen", ...)
    // The digits the pointed part stands for: in SumValueLabel (dots between
    // them included), and in each status panel (TotalPanel as the total; the
    // triad panels of its groups whole). Zero when no part is pointed at.
    TextMarks TotalPointed = 0;
    std::array<TextMarks, StatusPanelCount> PanelPointed{};
    friend bool operator==(const AidsView&, const AidsView&) = default;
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
    AidsView Aids;           // the learning aids (aids.h)

    const ControlView* find(std::string_view name) const;
    friend bool operator==(const View&, const View&) = default;
};

View MakeView(const NumberRegister& reg, const Display& display);

// What a bit's column tells assistive technology and the tooltip.
BitView MakeBitView(int position, bool set, Rgb fill);

} // namespace bitorama
