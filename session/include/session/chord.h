#pragma once
// A key chord as both front ends name it: the modifiers in the order Ctrl,
// Alt, Shift, joined by "+" to the key's name ("Enter", "Alt+A", "Ctrl+Up",
// "Shift+F10"). Letters and digits are named by their upper-case character;
// other keys by the names KeyNames() lists. A front end turns its native key
// event into this text; the rules decide what it means.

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

// Reads "Ctrl+Shift+X"; an unknown key or modifier gives an empty Key.
Chord ParseChord(std::string_view text);
std::string ChordText(const Chord& chord);

} // namespace bitorama
