/*
 * Reads and writes key chords as text. ParseChord peels modifiers off the front up to each "+",
 * then accepts what is left only if it is one upper-case letter or digit or a listed name.
 * ChordText writes the modifiers back in the fixed order Ctrl, Alt, Shift.
 */
#include "session/chord.h"

#include <algorithm>
#include <array>

namespace bitorama {

namespace {

constexpr std::array<std::string_view, 26> Names = {
    "Enter",       "Space",  "Tab",       "Escape",         "Left",
    "Right",       "Up",     "Down",      "Home",           "End",
    "Menu",        "F10",    "Insert",    "Plus",           "Minus",
    "Equal",       "PageUp", "PageDown",  "Backspace",      "Delete",
    "Asterisk",    "Slash",  "NumpadAdd", "NumpadSubtract", "NumpadMultiply",
    "NumpadDivide"};

bool known(std::string_view key) {
    if (key.size() == 1)
        return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    return std::find(Names.begin(), Names.end(), key) != Names.end();
}

} // namespace

std::span<const std::string_view> KeyNames() {
    return Names;
}

bool TypedCharacterKey(std::string_view key) {
    return key == "Plus" || key == "Minus" || key == "Asterisk" || key == "Slash" || key == "Equal";
}

Chord ParseChord(std::string_view text) {
    Chord chord;
    while (true) {
        const std::size_t plus = text.find('+');
        // A lone "+" at the end would be the key itself; the key is "Plus".
        if (plus == std::string_view::npos || plus + 1 == text.size())
            break;
        const std::string_view modifier = text.substr(0, plus);
        // Modifiers may come in any order or repeat, so "Shift+Ctrl+A" reads as the chord that
        // ChordText writes as "Ctrl+Shift+A".
        if (modifier == "Ctrl")
            chord.Ctrl = true;
        else if (modifier == "Alt")
            chord.Alt = true;
        else if (modifier == "Shift")
            chord.Shift = true;
        else
            return {};
        text.remove_prefix(plus + 1);
    }
    // "Ctrl++" ends here with the key "+", which is refused. An empty text is refused too.
    if (!known(text))
        return {};
    chord.Key = std::string(text);
    return chord;
}

std::string ChordText(const Chord& chord) {
    std::string text;
    if (chord.Ctrl)
        text += "Ctrl+";
    if (chord.Alt)
        text += "Alt+";
    if (chord.Shift)
        text += "Shift+";
    return text + chord.Key;
}

} // namespace bitorama
