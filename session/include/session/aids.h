#pragma once
// The learning aids, shown on request: the four steps +1, −1, ·2 and :2 with
// the bits and digits they changed and a sentence that explains each, and the
// two number words in parts that mark the digits they stand for. The Session
// holds their state and answers their events (session.h); this names their
// controls and makes their part of the View (View::Aids, BitView::Changed).

#include "register/bit_register.h"
#include "register/display.h"
#include "register/number_steps.h"
#include "session/view.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bitorama {

// A step's button: its caption is StepCaption(Step).
struct StepButton {
    NumberStep Step;
    std::string_view Name;           // "PlusOneBtn", "MinusOneBtn", "DoubleBtn", "HalveBtn"
    std::string_view AccessibleName; // "plus 1": a screen reader says "·2" as a dot
    std::string_view Description;    // tooltip and accessible description
};
std::span<const StepButton> StepButtons();
const StepButton* FindStepButton(std::string_view name);

// The parts of the words as controls: "GroupPart0", "GroupPart1", ... for
// the group words (WordLabel), "SpelledPart0", ... for the spelled-out word,
// numbered in the word's order (the highest places first).
enum class PartWord { Groups, SpelledOut };
struct PartRef {
    PartWord Word = PartWord::Groups;
    int Index = 0;
    friend bool operator==(const PartRef&, const PartRef&) = default;
};
std::string PartName(PartWord word, int index);
std::optional<PartRef> ParsePartName(std::string_view name);

// A step button or a part: the controls of the aids, which take the focus
// while shown.
bool IsAidsControl(std::string_view name);

// Appended to the accessible name of a bit the last step changed.
inline constexpr std::string_view ChangedSuffix = ", geändert";
// Said when the switch is pressed (by its key or the menu's row).
inline constexpr std::string_view AidsOnAnnouncement = "Lernhilfen eingeschaltet";
inline constexpr std::string_view AidsOffAnnouncement = "Lernhilfen ausgeschaltet";

// What the aids remember between events.
struct AidsState {
    bool Shown = false;
    // The last step's marks and sentence; cleared by the next change of the
    // number (a bit click, an accepted paste, the reset).
    ChangeMarks Marks{};
    std::string Sentence;
    // The part pointed at, focused or tapped (its name); empty: none. A name
    // beyond the parts of the number now shown marks nothing.
    std::string Pointed;
};

// Fills view.Aids and the bits' marks while the aids are shown; leaves the
// view as it is while they are hidden.
void AddLearningAids(View& view, const NumberRegister& reg, const Display& display,
                     const AidsState& aids);

} // namespace bitorama
