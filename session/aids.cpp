/*
 * Names the learning aids' controls and fills the aids' part of the View. Step buttons come from a
 * fixed table of four, and word parts are named by a prefix plus their index, which ParsePartName
 * reads back. AddLearningAids works only while the aids are shown. It copies the last step's marks
 * onto the totals and bits and rebuilds both words' parts from the register's total. When the
 * pointed-at name parses to an existing part, it also marks that part's digits in the grouped
 * total and its groups' panels.
 */
#include "session/aids.h"

#include "register/group_words.h"
#include "register/number_texts.h"
#include "register/word_parts.h"

#include <array>
#include <charconv>
#include <cstddef>

namespace bitorama {

namespace {

constexpr std::array<StepButton, 4> Buttons = {{
    {NumberStep::PlusOne, "PlusOneBtn", "plus 1", "Zahl um 1 erhöhen"},
    {NumberStep::MinusOne, "MinusOneBtn", "minus 1", "Zahl um 1 verringern"},
    {NumberStep::Double, "DoubleBtn", "mal 2", "Zahl verdoppeln"},
    {NumberStep::Halve, "HalveBtn", "durch 2", "Zahl halbieren, mit Rest"},
}};

constexpr std::string_view GroupPrefix = "GroupPart";
constexpr std::string_view SpelledPrefix = "SpelledPart";

TextMarks AllMarked(std::size_t length) {
    // Builds a mask with the low length bits set; for example, 5 gives 0b11111. From 32 on, every
    // bit is set rather than shifting that far.
    return length >= 32 ? ~TextMarks{0} : (TextMarks{1} << length) - 1;
}

std::vector<PartView> MakeParts(const std::vector<WordPart>& parts, PartWord word) {
    std::vector<PartView> views;
    views.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const WordPart& part = parts[i];
        PartView& view = views.emplace_back();
        view.Name = PartName(word, static_cast<int>(i));
        view.Text = part.text;
        view.Label = part.label;
        view.AccessibleName = part.accessibleText;
        // The ones-first notes are joined into one description, separated by "; ".
        for (const std::string& note : part.onesFirst)
            view.Description += (view.Description.empty() ? "" : "; ") + note;
        view.OnesFirst = part.onesFirst;
        view.Spoken = part.spoken;
        view.LowPlace = part.lowPlace;
        view.HighPlace = part.highPlace;
    }
    return views;
}

} // namespace

std::span<const StepButton> StepButtons() {
    return Buttons;
}

const StepButton* FindStepButton(std::string_view name) {
    for (const StepButton& button : Buttons) {
        if (button.Name == name)
            return &button;
    }
    return nullptr;
}

std::string PartName(PartWord word, int index) {
    return std::string(word == PartWord::Groups ? GroupPrefix : SpelledPrefix) +
           std::to_string(index);
}

std::optional<PartRef> ParsePartName(std::string_view name) {
    PartRef ref;
    // Word defaults to Groups, so only the spelled branch needs to set it.
    if (name.starts_with(GroupPrefix)) {
        name.remove_prefix(GroupPrefix.size());
    } else if (name.starts_with(SpelledPrefix)) {
        ref.Word = PartWord::SpelledOut;
        name.remove_prefix(SpelledPrefix.size());
    } else {
        return std::nullopt;
    }
    // "GroupPart01" is no name of a part.
    if (name.empty() || name.size() > 2 || (name[0] == '0' && name.size() > 1))
        return std::nullopt;
    // The whole rest must be read by from_chars, so "GroupPart7x" fails on the end check.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), ref.Index);
    if (error != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return ref;
}

bool IsAidsControl(std::string_view name) {
    return FindStepButton(name) != nullptr || ParsePartName(name).has_value();
}

void AddLearningAids(View& view, const NumberRegister& reg, const Display& display,
                     const AidsState& aids) {
    if (!aids.Shown)
        return;
    AidsView& shown = view.Aids;
    shown.Shown = true;
    for (const StepButton& button : Buttons) {
        ControlView& control = shown.Buttons.emplace_back(ControlView{button.Name});
        control.Text = std::string(StepCaption(button.Step));
        control.AccessibleName = std::string(button.AccessibleName);
        control.Description = std::string(button.Description);
    }

    shown.Sentence = aids.Sentence;
    shown.TotalChanged = aids.Marks.decimal;
    shown.HexChanged = aids.Marks.hex;
    // Each set bit n of Marks.bits marks bit view n as changed and appends ChangedSuffix to its
    // ButtonName.
    for (int n = 0; n < BitCount; ++n) {
        if ((aids.Marks.bits >> n & 1U) == 0)
            continue;
        BitView& bit = view.Bits[static_cast<std::size_t>(n)];
        bit.Changed = true;
        bit.ButtonName += ChangedSuffix;
    }

    // Both words' parts are rebuilt from the current total on every call. The locals are kept
    // because the pointed part's places and groups are read from them below.
    const std::vector<WordPart> groups = GroupWordParts(reg.TotalValue);
    const std::vector<WordPart> spelled = SpelledWordParts(reg.TotalValue);
    shown.GroupParts = MakeParts(groups, PartWord::Groups);
    shown.SpelledParts = MakeParts(spelled, PartWord::SpelledOut);

    // An empty or unparsable Pointed name marks nothing further.
    const std::optional<PartRef> pointed = ParsePartName(aids.Pointed);
    if (!pointed)
        return;
    const auto& parts = pointed->Word == PartWord::Groups ? groups : spelled;
    auto& partViews = pointed->Word == PartWord::Groups ? shown.GroupParts : shown.SpelledParts;
    const auto index = static_cast<std::size_t>(pointed->Index);
    if (index >= parts.size())
        return;
    const WordPart& part = parts[index];
    partViews[index].Pointed = true;
    // The marks count characters of the grouped total from the right, dots included. Places 4 to 6
    // give bits 4 to 6, which are the digits "234" of "1.234.567".
    shown.TotalPointed = GroupedDecimalMarks(part.lowPlace, part.highPlace);
    shown.PanelPointed[TotalPanel] = shown.TotalPointed;
    // Each group the part covers marks its whole triad panel, that is, every character of that
    // panel's status text.
    for (int g = part.lowGroup; g <= part.highGroup; ++g) {
        const auto panel = static_cast<std::size_t>(TriadPanels[static_cast<std::size_t>(g)]);
        shown.PanelPointed[panel] = AllMarked(display.StatusBar1[panel].size());
    }
}

} // namespace bitorama
