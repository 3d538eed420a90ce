#pragma once
// The program's rules of behaviour as tables, each in one place: which key
// does what, the tab chain, what a click on each control runs, the number
// menu's rows, and the titles of the messages. The Session (session.h)
// answers events by these tables; the front ends read them where they set
// up native things (the tab order, the menu's entries, the keys a screen
// reader announces), and never decide a rule of their own.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bitorama {

// What a key chord or a click does.
enum class Action {
    PressFocused,     // the focused button, as a click on it; elsewhere the default button
    PressFocusedOnly, // the focused button, as a click on it; elsewhere nothing
    Click,            // a click on the row's control
    FocusLeft,        // along the bit row as it appears: towards bit 62
    FocusRight,       // towards bit 0
    FocusLeftmost,    // bit 62
    FocusRightmost,   // bit 0
    Stay,             // taken, and nothing happens
    SelectorUp,
    SelectorDown,
    CopyGrouped,
    Paste,
    NumberMenu,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    SwitchAids, // the learning aids on or off (Session::switchAids)
    Step,       // the step of the aids' button the row names (aids.h)
};

// Where a key binding acts.
enum class KeyScope {
    Window, // wherever the focus is in the window
    BitRow, // only while a bit button has the focus
    Aids,   // wherever the focus is, only while the learning aids are shown
};

struct KeyBinding {
    std::string_view Chord; // as ChordText writes it
    Action What;
    KeyScope Scope = KeyScope::Window;
    std::string_view Control{}; // for Click: the control pressed
    std::string_view Note{};    // what it does, in German, for help texts
    // The toolkit does the same by itself (Space on a focused button): a
    // front end leaves the key to it rather than passing it on.
    bool Native = false;
};

// Every key chord of the program's own, in the order the help lists them;
// for a chord in two rows the first whose scope holds counts. A chord not
// in the table is left to the toolkit (Tab, the browser's own keys).
std::span<const KeyBinding> KeyTable();

// The binding a chord has where the focus is; nullptr when the chord is
// left to the toolkit there.
// A chord with Shift and a key named by its character (chord.h) is looked
// up without Shift as well. The two-argument form looks up with the
// learning aids hidden.
const KeyBinding* FindKeyBinding(std::string_view chord, std::string_view focused);
const KeyBinding* FindKeyBinding(std::string_view chord, std::string_view focused, bool aidsShown);

// The controls that take the focus, in the tab chain's order: the 63 bit
// buttons from bit 0, then the run buttons (the TabPlace of each). The
// learning aids' buttons and word parts, while shown, follow the chain in
// the order of the view (View::Aids).
std::span<const std::string> TabChain();
// A control of the tab chain, or of the learning aids (aids.h).
bool TakesFocus(std::string_view control);
// "BitButton5" -> 5; -1 for any other name.
int BitButtonPosition(std::string_view control);
std::string BitButtonName(int position);

// Where the focus goes: at start, after a run, after a reset.
inline constexpr std::string_view StartFocus = "BitButton0";
inline constexpr std::string_view FocusAfterRun = "RetryBtn";
inline constexpr std::string_view FocusAfterReset = "BitButton0";
// The window itself, as the focus of a click that lands on no control.
inline constexpr std::string_view WindowName = "Form1";

// The number menu.
enum class MenuEntry {
    CopyGrouped,
    CopyDigits,
    CopyHex,
    CopyWord,
    CopySpelledOut,
    Paste,
    LearningAids, // switches the learning aids on or off
};
// The forms of the total the menu copies, in its order.
enum class CopiedForm { Grouped, Digits, Hex, Word, SpelledOut };

struct MenuRow {
    MenuEntry Entry;
    std::string_view Name;    // the entry's object name
    std::string_view Caption; // "&" before the letter that chooses it
    std::string_view Chord{}; // the window's key that does the same, as ChordText writes it
    std::string_view Shown{}; // that key as the menu shows it, in German
    std::optional<CopiedForm> Form{};
    bool SeparatorBefore = false;
    // The row is a switch and shows a check mark while it is on (the
    // learning aids: View::Aids.Shown).
    bool Checkable = false;
};
std::span<const MenuRow> NumberMenuRows();
inline constexpr std::string_view NumberMenuName = "Zahl";
// The row active when the menu opens: the first when it is opened by a
// key, none when it is opened by the mouse (-1), as menus do everywhere.
int MenuActiveAtOpen(bool byKeyboard);
// The accelerator letter of a caption ("Z&iffern kopieren" -> 'I'), or 0.
char AcceleratorOf(std::string_view caption);

// Messages the program opens.
struct Message {
    std::string Name;  // object name of the box
    std::string Title; // its title
    std::string Text;
    friend bool operator==(const Message&, const Message&) = default;
};
inline constexpr std::string_view PasteTitle = "Zahl einfügen";
inline constexpr std::string_view AddressTitle = "Zahl aus der Adresse";
inline constexpr std::string_view MessageOk = "OK";
// The names of the box of a refused text and of its one button, which holds
// the focus while the box is open.
inline constexpr std::string_view PasteMessageName = "PasteMessage";
inline constexpr std::string_view MessageOkName = "MessageBoxOk";
// The learning aids' section, and the title of the message of a refused step.
inline constexpr std::string_view AidsTitle = "Lernhilfen";
inline constexpr std::string_view StepMessageName = "StepMessage";
// Where the focus goes when the aids are switched off while it is on one of
// their controls.
inline constexpr std::string_view FocusAfterAidsHidden = "BitButton0";
// After a refused address: what the page shows instead.
inline constexpr std::string_view AddressAtStart = "Die Seite beginnt bei 0.";
inline constexpr std::string_view AddressKept = "Die Zahl bleibt, wie sie war.";

} // namespace bitorama
