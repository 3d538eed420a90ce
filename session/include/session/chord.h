#pragma once
// A key chord as both front ends name it: the modifiers in the order Ctrl,
// Alt, Shift, joined by "+" to the key's name ("Enter", "Alt+A", "Ctrl+Up",
// "Shift+F10"). Letters and digits are named by their upper-case character;
// other keys by the names KeyNames() lists. A front end turns its native key
// event into this text; the rules decide what it means.
//
// Keys that type a character are named by the character, whatever key of
// the layout types it: "Plus" (+), "Minus" (-), "Asterisk" (*), "Slash" (/),
// "Equal" (=). Where the layout needs Shift for the character (* and / on a
// German keyboard, + on an English one) the front end may send Shift with it:
// the rules look such a chord up without Shift as well (TypedCharacterKey).
// The numeric keypad's four keys have names of their own, as the page's
// KeyboardEvent.code writes them and Qt marks them with KeypadModifier:
// "NumpadAdd", "NumpadSubtract", "NumpadMultiply", "NumpadDivide".

#include <span>
#include <string>
#include <string_view>

namespace bitorama {

struct Chord {
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
    std::string Key; // "A", "0", "Enter", "Left", "Plus", ...
    friend bool operator==(const Chord&, const Chord&) = default;
};

// The names of the keys other than letters and digits.
std::span<const std::string_view> KeyNames();

// "Plus", "Minus", "Asterisk", "Slash", "Equal": keys named by the character
// they type, for which Shift is no part of the chord.
bool TypedCharacterKey(std::string_view key);

// Reads "Ctrl+Shift+X"; an unknown key or modifier gives an empty Key.
Chord ParseChord(std::string_view text);
std::string ChordText(const Chord& chord);

} // namespace bitorama
