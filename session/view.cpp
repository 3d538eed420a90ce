/*
 * Builds the window's rendered state from a number register and a display. MakeView adds each
 * named control in a fixed order, starting its accessible name and enablement from the form
 * description, then overlays the display's texts, visibility, descriptions and enabled flags. It
 * also fills in the status panels, the bit columns, the selector position, the run outcome and the
 * total. Bit columns get their texts from MakeBitView, which serves cached texts for in-range
 * positions.
 */
#include "session/view.h"

#include "divisibility/test_runs.h"
#include "form/form_description.h"
#include "register/group_words.h"
#include "register/number_texts.h"

#include <cstdint>

namespace bitorama {

// Linear search: the first control with that name wins, and the result is null when none matches.
// The pointer goes into Controls, so it is only valid while that vector is unchanged.
const ControlView* View::find(std::string_view name) const {
    for (const ControlView& control : Controls) {
        if (control.Name == name)
            return &control;
    }
    return nullptr;
}

namespace {

// Gives three texts: a full label with weight and state, a short label, and the power written as
// "2^n = weight". The fill starts as Gray and callers override it.
BitView makeBitTexts(int position, bool set) {
    const std::string n = PlainDecimalText(position);
    const std::string weight = GroupedDecimalText(PowerOfTwo(static_cast<std::uint8_t>(position)));
    const std::string state = set ? "gesetzt" : "nicht gesetzt";
    return {set, Gray, "Bit " + n + ", Wert " + weight + ", " + state, "Bit " + n + " " + state,
            "2^" + n + " = " + weight};
}

} // namespace

BitView MakeBitView(int position, bool set, Rgb fill) {
    // Positions outside the columns skip the cache, which would otherwise be indexed out of
    // bounds.
    if (position < 0 || position >= BitCount) {
        BitView view = makeBitTexts(position, set);
        view.Fill = fill;
        return view;
    }
    // The texts of every column, set and clear, made once: a view is made
    // after every click.
    static const std::array<std::array<BitView, 2>, BitCount> texts = [] {
        std::array<std::array<BitView, 2>, BitCount> all;
        for (int n = 0; n < BitCount; ++n) {
            for (const bool state : {false, true})
                all[static_cast<std::size_t>(n)][state ? 1 : 0] = makeBitTexts(n, state);
        }
        return all;
    }();
    // Cached views carry Gray, so the fill is set on the copy.
    BitView view = texts[static_cast<std::size_t>(position)][set ? 1 : 0];
    view.Fill = fill;
    return view;
}

View MakeView(const NumberRegister& reg, const Display& d) {
    View view;
    view.Controls.reserve(32);
    // Each reference this returns is used before the next add, because an emplace_back past
    // capacity moves the elements.
    const auto add = [&view](std::string_view name) -> ControlView& {
        ControlView& control = view.Controls.emplace_back(ControlView{name});
        // A control missing from the form description keeps ControlView's default name and
        // enablement.
        if (const Control* row = FindControl(name)) {
            control.AccessibleName = std::string(row->AccessibleName);
            // A field shown disabled stays so: it takes neither focus nor clicks.
            control.Enabled = row->EnabledAtStart;
        }
        return control;
    };
    add("PotenzLabel").Text = d.PotenzLabel;
    add("SumValueLabel").Text = d.SumValueLabel;
    ControlView& word = add("WordLabel");
    // Shown with each group's digits bound to its name, so that a wrapped
    // line breaks only between groups; copies keep the ordinary spaces.
    word.Text = ShownGroupPhrase(d.WordLabel);
    word.Description = d.SpelledOutWord;
    // The caption of the number word tells the whole word as well.
    add("StaticText28").Description = d.SpelledOutWord;
    add("HEXEdit").Text = d.HEXEdit;
    add("CtrlEdit").Text = d.CtrlEdit;
    add("NoteLabel1").Text = d.NoteLabel1;
    ControlView& note2 = add("NoteLabel2");
    note2.Text = d.NoteLabel2;
    note2.Visible = d.NoteLabel2Visible;
    for (int k = FirstVerdictText; k <= LastVerdictText; ++k) {
        // Built once on first use and indexed by k - FirstVerdictText, so the first verdict
        // control is "StaticText" followed by FirstVerdictText.
        static const std::array<std::string, VerdictTextCount> names = [] {
            std::array<std::string, VerdictTextCount> all;
            for (int i = 0; i < VerdictTextCount; ++i)
                all[static_cast<std::size_t>(i)] =
                    "StaticText" + std::to_string(i + FirstVerdictText);
            return all;
        }();
        ControlView& verdict = add(names[static_cast<std::size_t>(k - FirstVerdictText)]);
        verdict.Visible = d.verdictVisible(k);
        verdict.Description = d.verdictWorking(k);
    }
    add("OKBtn").Enabled = d.OKBtnEnabled;
    add("TestAllBitBtn").Enabled = d.TestAllBitBtnEnabled;
    add("RetryBtn").Enabled = d.RetryBtnEnabled;

    view.Panels = d.StatusBar1;
    for (int n = 0; n < BitCount; ++n) {
        const auto i = static_cast<std::size_t>(n);
        view.Bits[i] = MakeBitView(n, IsSet(d, n), d.BitShapes[i]);
    }
    view.SelectorPosition = d.CtrlUpDownPosition;
    view.RunOutcome = RunOutcomeText(d);
    view.TotalDigits = PlainDecimalText(reg.TotalValue);
    return view;
}

} // namespace bitorama
