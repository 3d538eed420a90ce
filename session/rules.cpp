/*
 * Holds the tables Session reads its keys, menu and tab order from, and the lookups over them.
 * FindKeyBinding walks the key table in its order and returns the first row whose chord matches
 * and whose scope holds for the focused control and the aids switch. Row order therefore decides
 * precedence: a BitRow row for Left comes before the Window row that takes Left without an effect
 * elsewhere. The tab chain is built once, on first use, from the form's controls and the bit
 * columns. Bit button names are both made and parsed here, so the two functions must agree.
 */
#include "session/rules.h"

#include "form/form_description.h"
#include "register/display.h"
#include "session/aids.h"
#include "session/chord.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace bitorama {

namespace {

using A = Action;
using S = KeyScope;

// Left and Right move along the row as it appears (bit 62 on the left),
// Home and End to its ends; elsewhere the arrows are taken and do nothing,
// so that they never wander over the run buttons. Up and Down alone do
// nothing anywhere: the row has nothing above or below a button.
constexpr std::array<KeyBinding, 35> Keys = {{
    {"Enter",
     A::PressFocused,
     S::Window,
     {},
     "drückt die Taste mit dem Fokus, sonst »Teilbarkeiten prüfen«"},
    {"Space", A::PressFocusedOnly, S::Window, {}, "drückt die Taste mit dem Fokus", true},
    {"Alt+A", A::Click, S::Window, "TestAllBitBtn", "drückt »Alle«"},
    {"Alt+W", A::Click, S::Window, "RetryBtn", "drückt »Wiederholen«"},
    {"Alt+C", A::Click, S::Window, "CloseBtn", "drückt »Schließen«"},
    {"Left", A::FocusLeft, S::BitRow, {}, "ein Bit nach links"},
    {"Right", A::FocusRight, S::BitRow, {}, "ein Bit nach rechts"},
    {"Home", A::FocusLeftmost, S::BitRow, {}, "zu Bit 62"},
    {"End", A::FocusRightmost, S::BitRow, {}, "zu Bit 0"},
    {"Left", A::Stay, S::Window, {}, "außerhalb der Bitreihe nichts"},
    {"Right", A::Stay, S::Window, {}, "außerhalb der Bitreihe nichts"},
    {"Up", A::Stay, S::Window, {}, "nichts"},
    {"Down", A::Stay, S::Window, {}, "nichts"},
    {"Ctrl+Up", A::SelectorUp, S::Window, {}, "Teiler um eins erhöhen"},
    {"Ctrl+Down", A::SelectorDown, S::Window, {}, "Teiler um eins verringern"},
    {"Ctrl+C", A::CopyGrouped, S::Window, {}, "Zahl kopieren"},
    {"Ctrl+V", A::Paste, S::Window, {}, "Zahl einfügen"},
    {"Shift+Insert", A::Paste, S::Window, {}, "Zahl einfügen"},
    {"Menu", A::NumberMenu, S::Window, {}, "Zahlenmenü öffnen"},
    {"Shift+F10", A::NumberMenu, S::Window, {}, "Zahlenmenü öffnen"},
    {"Ctrl+Plus", A::ZoomIn, S::Window, {}, "vergrößern"},
    {"Ctrl+Equal", A::ZoomIn, S::Window, {}, "vergrößern"},
    {"Ctrl+Minus", A::ZoomOut, S::Window, {}, "verkleinern"},
    {"Ctrl+0", A::ZoomReset, S::Window, {}, "Originalgröße"},
    {"Ctrl+NumpadAdd", A::ZoomIn, S::Window, {}, "vergrößern"},
    {"Ctrl+NumpadSubtract", A::ZoomOut, S::Window, {}, "verkleinern"},
    // The learning aids: the switch everywhere, the steps only while shown
    // (else the keys stay the toolkit's: the browser's quick find on /).
    {"Alt+L", A::SwitchAids, S::Window, {}, "Lernhilfen ein- oder ausschalten"},
    {"Plus", A::Step, S::Aids, "PlusOneBtn", "+1 (nur bei eingeschalteten Lernhilfen)"},
    {"NumpadAdd", A::Step, S::Aids, "PlusOneBtn", "+1 (nur bei eingeschalteten Lernhilfen)"},
    {"Minus", A::Step, S::Aids, "MinusOneBtn", "−1 (nur bei eingeschalteten Lernhilfen)"},
    {"NumpadSubtract", A::Step, S::Aids, "MinusOneBtn", "−1 (nur bei eingeschalteten Lernhilfen)"},
    {"Asterisk", A::Step, S::Aids, "DoubleBtn", "·2 (nur bei eingeschalteten Lernhilfen)"},
    {"NumpadMultiply", A::Step, S::Aids, "DoubleBtn", "·2 (nur bei eingeschalteten Lernhilfen)"},
    {"Slash", A::Step, S::Aids, "HalveBtn", ":2 (nur bei eingeschalteten Lernhilfen)"},
    {"NumpadDivide", A::Step, S::Aids, "HalveBtn", ":2 (nur bei eingeschalteten Lernhilfen)"},
}};

// The row order is also the index Session keeps as the active row, so reordering rows changes
// which row Down, Home and End reach. Each row's letter is the character after '&'; if two rows
// shared a letter, the first in this order would win.
constexpr std::array<MenuRow, 7> Menu = {{
    {MenuEntry::CopyGrouped, "CopyGroupedAction", "&Zahl kopieren", "Ctrl+C", "Strg+C",
     CopiedForm::Grouped},
    {MenuEntry::CopyDigits, "CopyDigitsAction", "Z&iffern kopieren", {}, {}, CopiedForm::Digits},
    {MenuEntry::CopyHex, "CopyHexAction", "&Hexadezimal kopieren", {}, {}, CopiedForm::Hex},
    {MenuEntry::CopyWord, "CopyWordAction", "Zahl&wort kopieren", {}, {}, CopiedForm::Word},
    {MenuEntry::CopySpelledOut,
     "CopySpelledOutAction",
     "Zahlwort &ausgeschrieben kopieren",
     {},
     {},
     CopiedForm::SpelledOut},
    {MenuEntry::Paste, "PasteAction", "Zahl &einfügen", "Ctrl+V", "Strg+V", std::nullopt, true},
    {MenuEntry::LearningAids, "LearningAidsAction", "&Lernhilfen", "Alt+L", "Alt+L", std::nullopt,
     true, true},
}};

// Collects every form control that has a tab place, plus each bit button, as (place, name) pairs.
std::vector<std::string> makeTabChain() {
    std::vector<std::pair<int, std::string>> places;
    for (const Control& control : FormControls()) {
        if (control.TabPlace != NoTabPlace)
            places.emplace_back(control.TabPlace, std::string(control.Name));
    }
    for (int n = 0; n < BitCount; ++n)
        places.emplace_back(MakeBitColumn(n).TabPlace, BitButtonName(n));
    // Pairs sort by place first; the names only break ties between equal places.
    std::sort(places.begin(), places.end());
    std::vector<std::string> chain;
    chain.reserve(places.size());
    for (auto& place : places)
        chain.push_back(std::move(place.second));
    return chain;
}

} // namespace

std::span<const KeyBinding> KeyTable() {
    return Keys;
}

// Without the aids flag, Aids-scope rows never match, so Plus, Slash and the rest fall through to
// nullptr and stay with the toolkit.
const KeyBinding* FindKeyBinding(std::string_view chord, std::string_view focused) {
    return FindKeyBinding(chord, focused, false);
}

const KeyBinding* FindKeyBinding(std::string_view chord, std::string_view focused, bool aidsShown) {
    const bool onBitRow = BitButtonPosition(focused) >= 0;
    // Window rows always hold, BitRow rows only while a bit button has the focus, and Aids rows
    // only while the aids are shown.
    const auto holds = [&](KeyScope scope) {
        return scope == KeyScope::Window || (scope == KeyScope::BitRow && onBitRow) ||
               (scope == KeyScope::Aids && aidsShown);
    };
    // The first match wins. With BitButton5 focused, Left finds FocusLeft before the Window Stay
    // row; with a run button focused, only Stay holds.
    for (const KeyBinding& binding : Keys) {
        if (binding.Chord == chord && holds(binding.Scope))
            return &binding;
    }
    // "*" needs Shift on one keyboard and not on another: the character counts.
    Chord parsed = ParseChord(chord);
    // A chord such as Shift+Asterisk is retried as Asterisk. The retry has Shift cleared, so it
    // cannot recurse again.
    if (parsed.Shift && TypedCharacterKey(parsed.Key)) {
        parsed.Shift = false;
        return FindKeyBinding(ChordText(parsed), focused, aidsShown);
    }
    return nullptr;
}

std::span<const std::string> TabChain() {
    // Built once, on the first call. Later calls return the same vector.
    static const std::vector<std::string> chain = makeTabChain();
    return chain;
}

// Aids controls are not in the chain but still count here, so Enter on a step button presses it
// rather than OKBtn.
bool TakesFocus(std::string_view control) {
    const auto chain = TabChain();
    return std::find(chain.begin(), chain.end(), control) != chain.end() || IsAidsControl(control);
}

int BitButtonPosition(std::string_view control) {
    constexpr std::string_view prefix = "BitButton";
    // Only one or two characters may follow the prefix: "BitButton" alone and "BitButton123"
    // return -1 before any parsing.
    if (!control.starts_with(prefix) || control.size() == prefix.size() ||
        control.size() > prefix.size() + 2)
        return -1;
    int position = -1;
    const char* first = control.data() + prefix.size();
    const char* last = control.data() + control.size();
    const auto [end, error] = std::from_chars(first, last, position);
    // "BitButton05" is no name of a button.
    if (error != std::errc{} || end != last || (*first == '0' && last - first > 1))
        return -1;
    return position < BitCount ? position : -1;
}

std::string BitButtonName(int position) {
    return "BitButton" + std::to_string(position);
}

std::span<const MenuRow> NumberMenuRows() {
    return Menu;
}

// A keyboard opening activates row 0; a pointer opening leaves no row active.
int MenuActiveAtOpen(bool byKeyboard) {
    return byKeyboard ? 0 : -1;
}

// Returns the character after the first '&', with a lowercase ASCII letter raised to uppercase:
// "Z&iffern kopieren" gives 'I'. It returns 0 when there is no '&' or the '&' is the last
// character.
char AcceleratorOf(std::string_view caption) {
    const std::size_t at = caption.find('&');
    if (at == std::string_view::npos || at + 1 >= caption.size())
        return 0;
    const char c = caption[at + 1];
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace bitorama
