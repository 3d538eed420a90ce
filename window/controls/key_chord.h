#pragma once
// A Qt key event as the program's rules name it (session/chord.h): "Enter",
// "Alt+A", "Ctrl+Up", "Shift+F10". The window asks its session about every
// key by this name and nothing else.

#include <string>

class QKeyEvent;

namespace bitorama {

// The chord of a key press; empty for a lone modifier, for a key the rules
// have no name for, and for a chord with the Meta key, all left to Qt.
std::string ChordOf(const QKeyEvent& event);

} // namespace bitorama
