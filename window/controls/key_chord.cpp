#include "key_chord.h"

#include "session/chord.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace bitorama {

namespace {

// Qt's keys by the rules' names. Enter stands for both Return and the
// keypad's Enter; Backtab is Tab with Shift.
constexpr std::array<std::pair<int, std::string_view>, 24> Named = {{
    {Qt::Key_Return, "Enter"},  {Qt::Key_Enter, "Enter"},       {Qt::Key_Space, "Space"},
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Tab"},       {Qt::Key_Escape, "Escape"},
    {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},       {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},     {Qt::Key_Home, "Home"},         {Qt::Key_End, "End"},
    {Qt::Key_Menu, "Menu"},     {Qt::Key_F10, "F10"},           {Qt::Key_Insert, "Insert"},
    {Qt::Key_Plus, "Plus"},     {Qt::Key_Minus, "Minus"},       {Qt::Key_Equal, "Equal"},
    {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"}, {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Delete, "Delete"}, {Qt::Key_Asterisk, "Asterisk"}, {Qt::Key_Slash, "Slash"},
}};

// The numeric keypad's four keys of arithmetic have names of their own.
constexpr std::array<std::pair<int, std::string_view>, 4> Keypad = {{
    {Qt::Key_Plus, "NumpadAdd"},
    {Qt::Key_Minus, "NumpadSubtract"},
    {Qt::Key_Asterisk, "NumpadMultiply"},
    {Qt::Key_Slash, "NumpadDivide"},
}};

} // namespace

std::string ChordOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (modifiers.testFlag(Qt::MetaModifier))
        return {};
    Chord chord;
    chord.Ctrl = modifiers.testFlag(Qt::ControlModifier);
    chord.Alt = modifiers.testFlag(Qt::AltModifier);
    chord.Shift = modifiers.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        chord.Key = std::string(1, static_cast<char>(key));
    } else if (modifiers.testFlag(Qt::KeypadModifier)) {
        for (const auto& [code, name] : Keypad) {
            if (code == key)
                chord.Key = std::string(name);
        }
    }
    if (chord.Key.empty()) {
        for (const auto& [code, name] : Named) {
            if (code == key)
                chord.Key = std::string(name);
        }
    }
    if (chord.Key.empty())
        return {};
    // Plus takes Shift on many keyboards; Ctrl and Plus zoom however it is typed.
    if (key == Qt::Key_Plus)
        chord.Shift = false;
    return ChordText(chord);
}

} // namespace bitorama
