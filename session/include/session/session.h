#pragma once
// One run of the program as the user meets it: the register, the Display
// and the answer to every user event. The window and the page each hold
// one Session, turn their native events into its events and apply the
// Outcome: the view (view()), where the focus goes, a menu or message to
// open, a text for the clipboard, a zoom step, whether to close. What the
// toolkit does by itself stays there: Tab, Space on a focused button, the
// clipboard, the accessibility bridge.

#include "session/aids.h"
#include "session/rules.h"
#include "session/view.h"

#include "register/bit_register.h"
#include "register/display.h"
#include "register/number_parse.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bitorama {

enum class ZoomStep { None, In, Out, Reset };

// Where a text from outside comes from: the clipboard, or the page's
// address when the page opens or when it changes later.
enum class TextSource { Clipboard, AddressAtOpen, Address };

// The number menu as it opens: the row active at first (-1: none), and
// whether it opens at the focused control (by a key) or at the pointer.
struct MenuOpening {
    int ActiveRow = -1;
    bool AtFocus = false;
    friend bool operator==(const MenuOpening&, const MenuOpening&) = default;
};

struct Outcome {
    // The event was the program's: the front end ends the toolkit's own
    // handling of it (a key the browser would scroll by, say).
    bool Handled = false;
    std::string Focus{}; // the control the focus moves to; empty: it stays
    std::optional<MenuOpening> Menu{};
    bool MenuClosed = false;
    std::optional<Message> OpenMessage{};
    bool MessageClosed = false;
    std::optional<std::string> Clipboard{}; // the text to copy
    bool ReadClipboard = false;             // read it and hand it to paste()
    ZoomStep Zoom = ZoomStep::None;
    bool Close = false;
    bool ViewChanged = false; // view() shows something else now
    // Said once, politely, by a screen reader: the verdicts of the run just
    // made, the sentence of a step, the aids switched on or off.
    std::string Announcement{};
    // The learning aids were switched: their new state, to keep for the next
    // start (QSettings, localStorage).
    std::optional<bool> AidsShown{};
    // The controls a front end brings into view together, scrolling as
    // little as it can: the verdicts a run has just shown. Where the
    // number band is not kept in view, the total goes with them if the
    // viewport holds both.
    std::vector<std::string> Reveal{};
};

class Session {
public:
    Session(); // the window after FormCreate: every display at 0, the focus on bit 0

    // A click on a named control: a bit button, a run button, an arrow of
    // the selector ("CtrlUpDown" with step +1 or -1), or anything else on
    // the form (a text, a field), which only the focus rules answer.
    Outcome click(std::string_view control, int step = 0);
    // A key chord (chord.h) pressed while `focused` has the focus.
    Outcome key(std::string_view chord, std::string_view focused);
    // The focus moved by the toolkit's own means (Tab, a click the front
    // end handles natively). Onto a part of a number word it points the part
    // (pointPart); off the pointed part it points none.
    Outcome focusMoved(std::string_view control);
    // A text from outside. Accepted, the number is loaded by the path of
    // clicks; refused, a message says why and nothing changes.
    Outcome paste(std::string_view text, TextSource source = TextSource::Clipboard);
    Outcome copy(CopiedForm form) const;
    Outcome openMenu(bool byKeyboard);
    // An entry chosen from the open menu (by click, Enter or its letter);
    // with no menu open it does nothing.
    Outcome chooseMenu(MenuEntry entry);
    // The pointer rests on the open menu's row: it becomes the active one,
    // and the keys go on from there.
    Outcome pointMenu(MenuEntry entry);
    Outcome closeMenu();
    Outcome closeMessage();
    // A message of the front end's own (a browser that refuses to close the
    // page or to let it read the clipboard): it keeps the keyboard and
    // hands the focus back as the program's own messages do.
    Outcome openMessage(Message message);

    // The learning aids (aids.h), hidden at start. showAids sets the switch
    // quietly (at start, from the kept setting); switchAids turns it over
    // and says so (its key and the menu's row). Hiding them forgets the
    // last step's marks and the pointed part, and takes the focus off
    // their controls.
    Outcome showAids(bool shown);
    Outcome switchAids();
    bool aidsShown() const { return Aids_.Shown; }
    // +1, −1, ·2 or :2 while the aids are shown: the number is set as a
    // paste of the new value sets it (shown verdicts stay), the changes are
    // marked and the sentence is announced. A step that cannot be made opens
    // a message (AidsTitle) that says why, and changes nothing.
    Outcome step(NumberStep step);
    // The pointer is on a part of a number word, or a tap chose it (its
    // name, as PartName writes it; empty: none): its digits are marked.
    Outcome pointPart(std::string_view part);

    bool menuOpen() const { return Menu_.has_value(); }
    int menuActiveRow() const { return Menu_.value_or(-1); }
    const std::optional<Message>& message() const { return Message_; }
    const std::string& focus() const { return Focus_; }

    std::string numberText(CopiedForm form) const;
    const NumberRegister& numberRegister() const { return Register_; }
    const Display& display() const { return Display_; }
    View view() const;

    // A bit click and a loaded number by themselves, without the focus
    // rules: the events use them, and the fuzz targets load values so.
    void bitClick(int position); // 0 ... 62; others are ignored
    ParsedNumber loadText(std::string_view text);

private:
    Outcome press(std::string_view control, int step);
    Outcome act(const KeyBinding& binding, std::string_view focused);
    Outcome menuKey(std::string_view chord);
    Outcome messageKey(std::string_view chord);
    void moveFocus(Outcome& outcome, std::string_view control);
    void openMessage(Outcome& outcome, Message message);
    void forgetStep();

    NumberRegister Register_;
    Display Display_;
    std::string Focus_;
    std::optional<int> Menu_;        // the open menu's active row
    std::optional<Message> Message_; // the open message
    std::string FocusBeforeMessage_;
    AidsState Aids_;
};

} // namespace bitorama
