/*
 * Turns every user event into a change of one Session's state and an Outcome for the front end.
 * The state is the register and Display, the focused control's name, the open menu (as its active
 * row), the open message with the focus to restore after it, and the learning aids. Each event
 * first checks for an open message, then an open menu, because both are modal. Keys resolve
 * through FindKeyBinding into act, which funnels presses into press, so a click and its key share
 * one path. Changes to the number other than a step call forgetStep, so the aids' marks describe
 * only the last step.
 */
#include "session/session.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "form/form_description.h"
#include "register/number_texts.h"
#include "session/chord.h"

#include <cstdint>
#include <utility>

namespace bitorama {

// The focus starts at StartFocus; FormCreate then sets up the register and the displays.
Session::Session() : Focus_(StartFocus) {
    FormCreate(Register_, Display_);
}

// Keeps Focus_ and the Outcome's Focus in step; setting only one of them would leave the front end
// and the session disagreeing.
void Session::moveFocus(Outcome& outcome, std::string_view control) {
    outcome.Focus = std::string(control);
    Focus_ = outcome.Focus;
}

Outcome Session::focusMoved(std::string_view control) {
    Outcome outcome;
    if (Message_)
        return outcome;
    // Computed before Focus_ is overwritten, because it asks whether the control being left was
    // the pointed part.
    const bool offPointed = !Aids_.Pointed.empty() && Aids_.Pointed == Focus_;
    Focus_ = std::string(control);
    // Moving onto a part points it through pointPart, which reports its own change, so the
    // clearing below is skipped in that case.
    if (Aids_.Shown && ParsePartName(control))
        return pointPart(control);
    if (offPointed) {
        Aids_.Pointed.clear();
        outcome.ViewChanged = true;
    }
    return outcome;
}

// What a click on a control runs: a bit button toggles its bit, the
// selector's arrows step it, and a picture button runs the handler its
// row of the form names. A disabled button and a control without a
// handler take the click without an effect; only buttons take the focus.
Outcome Session::press(std::string_view control, int step) {
    Outcome outcome;
    outcome.Handled = true;
    if (IsAidsControl(control)) {
        // A hidden aids control returns an empty Outcome with Handled false, so the front end goes
        // on with its own handling.
        if (!Aids_.Shown)
            return {}; // not there
        moveFocus(outcome, control);
        // A part name points that part; any other aids control is taken as a step button.
        Outcome answer =
            ParsePartName(control) ? pointPart(control) : this->step(FindStepButton(control)->Step);
        // pointPart and step leave Focus empty, so the focus just set by moveFocus is copied in.
        answer.Focus = outcome.Focus;
        return answer;
    }
    // Bit buttons are matched before the form lookup and always report a changed view.
    if (const int position = BitButtonPosition(control); position >= 0) {
        bitClick(position);
        moveFocus(outcome, control);
        outcome.ViewChanged = true;
        return outcome;
    }
    const Control* row = FindControl(control);
    if (row == nullptr || row->ClickAction.empty())
        return outcome;
    const std::string_view action = row->ClickAction;
    // The selector arrows act before the Enabled check; the view changes only when CtrlUpDownStep
    // says the selector moved.
    if (action == "CtrlUpDownClick") {
        outcome.ViewChanged = CtrlUpDownStep(Display_, step);
        return outcome;
    }
    // The Enabled flag is read from the View the front ends show, so a button that looks disabled
    // takes no click.
    const View before = view();
    const ControlView* shown = before.find(control);
    if (shown != nullptr && !shown->Enabled)
        return outcome;
    if (action == "Close") {
        moveFocus(outcome, control);
        outcome.Close = true;
    } else if (action == "OKBtnClick" || action == "TestAllBitBtnClick") {
        if (action == "OKBtnClick")
            OKBtnClick(Register_, Display_);
        else
            TestAllBitBtnClick(Register_, Display_);
        // However the run was started, the next thing to press is the reset.
        moveFocus(outcome, FocusAfterRun);
        outcome.Announcement = RunOutcomeText(Display_);
        // What the run found is read where it shows, however far the
        // learner had scrolled to press the button.
        const View after = view();
        // Only the verdict texts that are visible after the run are listed, in their number order,
        // from FirstVerdictText to LastVerdictText.
        for (int text = FirstVerdictText; text <= LastVerdictText; ++text) {
            const ControlView* verdict = after.find("StaticText" + std::to_string(text));
            if (verdict != nullptr && verdict->Visible)
                outcome.Reveal.emplace_back(verdict->Name);
        }
        outcome.ViewChanged = true;
    } else if (action == "RetryBtnClick") {
        RetryBtnClick(Register_, Display_);
        // The retry changes the number other than by a step, so the step's marks and sentence go.
        forgetStep();
        // Back to the start: one Enter too many toggles a bit rather than
        // reaching "Schließen".
        moveFocus(outcome, FocusAfterReset);
        outcome.ViewChanged = true;
    }
    return outcome;
}

Outcome Session::click(std::string_view control, int step) {
    if (Message_)
        return {}; // the message is modal: the form behind it takes nothing
    // Any click while a menu is open closes it, even a click on a menu row's own control.
    if (Menu_) {
        // The click that closes a menu does nothing else.
        Outcome outcome = closeMenu();
        return outcome;
    }
    return press(control, step);
}

Outcome Session::act(const KeyBinding& binding, std::string_view focused) {
    Outcome outcome;
    outcome.Handled = true;
    // A focused control outside the tab chain and the aids, such as a text, makes Enter press
    // OKBtn instead.
    const bool onButton = TakesFocus(focused);
    switch (binding.What) {
    case Action::PressFocused:
        return press(onButton ? focused : std::string_view("OKBtn"), 0);
    case Action::PressFocusedOnly:
        if (!onButton)
            return {};
        return press(focused, 0);
    case Action::Click:
        return press(binding.Control, 0);
    case Action::FocusLeft:
    case Action::FocusRight:
    case Action::FocusLeftmost:
    case Action::FocusRightmost: {
        const int position = BitButtonPosition(focused);
        // Left raises the position because bit 62 is on the left. With BitButton62 focused, Left
        // gives min(63, BitCount - 1); with BitButton0 focused, Right gives max(-1, 0) = 0. These
        // rows are only in BitRow scope, so position is never -1.
        const int target = binding.What == Action::FocusLeft ? std::min(position + 1, BitCount - 1)
                           : binding.What == Action::FocusRight    ? std::max(position - 1, 0)
                           : binding.What == Action::FocusLeftmost ? BitCount - 1
                                                                   : 0;
        // At either end the target equals the position, so Focus stays empty and the focus does
        // not move.
        if (target != position)
            moveFocus(outcome, BitButtonName(target));
        return outcome;
    }
    case Action::Stay:
        return outcome;
    case Action::SelectorUp:
    case Action::SelectorDown:
        outcome.ViewChanged = CtrlUpDownStep(Display_, binding.What == Action::SelectorUp ? 1 : -1);
        return outcome;
    case Action::CopyGrouped:
        return copy(CopiedForm::Grouped);
    case Action::Paste:
        // Only asks the front end to read the clipboard; the text comes back later through
        // paste().
        outcome.ReadClipboard = true;
        return outcome;
    case Action::NumberMenu:
        return openMenu(true);
    case Action::ZoomIn:
        outcome.Zoom = ZoomStep::In;
        return outcome;
    case Action::ZoomOut:
        outcome.Zoom = ZoomStep::Out;
        return outcome;
    case Action::ZoomReset:
        outcome.Zoom = ZoomStep::Reset;
        return outcome;
    case Action::SwitchAids:
        return switchAids();
    case Action::Step:
        if (const StepButton* button = FindStepButton(binding.Control))
            return step(button->Step);
        // A step row whose control is not a step button returns an empty Outcome.
        return {};
    }
    return outcome;
}

// Inside the open menu: the arrows (and Tab) move the active row round,
// Enter and Space choose it, a row's letter chooses that row, Escape
// closes; no key reaches the window behind.
Outcome Session::menuKey(std::string_view chordText) {
    const Chord chord = ParseChord(chordText);
    const auto rows = NumberMenuRows();
    const int count = static_cast<int>(rows.size());
    const int active = *Menu_;
    Outcome outcome;
    outcome.Handled = true;
    const std::string_view key = chord.Key;
    const bool plain = !chord.Ctrl && !chord.Alt;
    if (plain && (key == "Down" || (key == "Tab" && !chord.Shift))) {
        // Down from no active row (-1) goes to 0, and it wraps from the last row back to 0.
        Menu_ = (active + 1) % count;
    } else if (plain && (key == "Up" || (key == "Tab" && chord.Shift))) {
        // Up from no active row goes to the last row; from row 0 of 7 it goes to (0 - 1 + 7) % 7 =
        // 6.
        Menu_ = active < 0 ? count - 1 : (active - 1 + count) % count;
    } else if (plain && key == "Home") {
        Menu_ = 0;
    } else if (plain && key == "End") {
        Menu_ = count - 1;
    } else if (plain && !chord.Shift && (key == "Enter" || key == "Space")) {
        // Enter with no active row is still handled and leaves the menu open.
        if (active >= 0)
            return chooseMenu(rows[static_cast<std::size_t>(active)].Entry);
    } else if (plain && key == "Escape") {
        return closeMenu();
    } else if (plain && key.size() == 1) {
        for (const MenuRow& row : rows) {
            // AcceleratorOf returns uppercase letters, so a key "E" chooses the Paste row.
            if (AcceleratorOf(row.Caption) == key[0])
                return chooseMenu(row.Entry);
        }
    }
    // The opening is reported only when the active row moved; Escape and the choices have already
    // returned.
    if (Menu_ != active)
        outcome.Menu = MenuOpening{*Menu_, false};
    return outcome;
}

// While a message is open the keyboard stays in it: Enter, Space and
// Escape close it, every other key is taken without an effect.
Outcome Session::messageKey(std::string_view chordText) {
    const Chord chord = ParseChord(chordText);
    // Unlike menuKey, Shift also disqualifies a key here, so Shift+Enter is taken without closing
    // the message.
    const bool plain = !chord.Ctrl && !chord.Alt && !chord.Shift;
    if (plain && (chord.Key == "Enter" || chord.Key == "Space" || chord.Key == "Escape"))
        return closeMessage();
    Outcome outcome;
    outcome.Handled = true;
    return outcome;
}

Outcome Session::key(std::string_view chord, std::string_view focused) {
    if (Message_)
        return messageKey(chord);
    if (Menu_)
        return menuKey(chord);
    // An empty focused name keeps the last known focus. The focus is updated only outside a menu
    // or message, so closeMenu can return to the control the menu was opened from.
    if (!focused.empty())
        Focus_ = std::string(focused);
    const KeyBinding* binding = FindKeyBinding(chord, Focus_, Aids_.Shown);
    // No binding gives an empty Outcome with Handled false, so the toolkit keeps the key.
    if (binding == nullptr)
        return {};
    return act(*binding, Focus_);
}

Outcome Session::paste(std::string_view text, TextSource source) {
    if (Message_ || Menu_)
        return {};
    Outcome outcome;
    outcome.Handled = true;
    // On acceptance, loadText has already loaded the register and Display.
    const ParsedNumber number = loadText(text);
    if (number.Accepted) {
        outcome.ViewChanged = true;
        return outcome;
    }
    const bool address = source != TextSource::Clipboard;
    std::string message =
        NumberRefusalMessage(number, text, address ? TextOrigin::Address : TextOrigin::Paste);
    // A refused address gets a second paragraph that says whether it came at opening or was
    // changed later.
    if (address)
        message += "\n\n" +
                   std::string(source == TextSource::AddressAtOpen ? AddressAtStart : AddressKept);
    return openMessage(Message{std::string(PasteMessageName),
                               std::string(address ? AddressTitle : PasteTitle),
                               std::move(message)});
}

Outcome Session::openMessage(Message message) {
    // A second message is refused while one is open, and the first one keeps its focus to restore.
    if (Message_)
        return {};
    // Opening a message closes any menu.
    Menu_.reset();
    Outcome outcome;
    outcome.Handled = true;
    Message_ = std::move(message);
    outcome.OpenMessage = Message_;
    // Saved so closeMessage can return the focus; while the message is open, the focus is on its
    // OK control.
    FocusBeforeMessage_ = Focus_;
    Focus_ = std::string(MessageOkName);
    return outcome;
}

Outcome Session::copy(CopiedForm form) const {
    Outcome outcome;
    outcome.Handled = true;
    outcome.Clipboard = numberText(form);
    return outcome;
}

Outcome Session::openMenu(bool byKeyboard) {
    if (Message_)
        return {};
    // Reopening an open menu resets its active row to the opening's value.
    Menu_ = MenuActiveAtOpen(byKeyboard);
    Outcome outcome;
    outcome.Handled = true;
    outcome.Menu = MenuOpening{*Menu_, byKeyboard};
    return outcome;
}

Outcome Session::chooseMenu(MenuEntry entry) {
    // A row chosen after its menu closed (a late click, a stale message of
    // the front end) is too late to act.
    if (!Menu_)
        return {};
    // The menu is closed first, so the focus goes back even for an entry no row matches.
    // switchAids also refuses while Menu_ is set.
    Outcome outcome = closeMenu();
    for (const MenuRow& row : NumberMenuRows()) {
        if (row.Entry != entry)
            continue;
        if (row.Form) {
            outcome.Clipboard = numberText(*row.Form);
        } else if (row.Entry == MenuEntry::LearningAids) {
            Outcome switched = switchAids();
            switched.MenuClosed = outcome.MenuClosed;
            // If hiding the aids moved the focus off an aids control, that target is kept over the
            // menu's return focus.
            if (switched.Focus.empty())
                switched.Focus = outcome.Focus;
            return switched;
        } else {
            outcome.ReadClipboard = true;
        }
    }
    return outcome;
}

Outcome Session::pointMenu(MenuEntry entry) {
    if (!Menu_)
        return {};
    const auto rows = NumberMenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Pointing at the row that is already active returns an empty Outcome, so the front end
        // redraws nothing.
        if (rows[i].Entry == entry && *Menu_ != static_cast<int>(i)) {
            Menu_ = static_cast<int>(i);
            Outcome outcome;
            outcome.Handled = true;
            outcome.Menu = MenuOpening{*Menu_, false};
            return outcome;
        }
    }
    return {};
}

Outcome Session::closeMenu() {
    Outcome outcome;
    outcome.Handled = true;
    // Handled even when no menu was open, so a stray Escape is still consumed.
    if (!Menu_)
        return outcome;
    Menu_.reset();
    outcome.MenuClosed = true;
    // The focus goes back where the menu was opened from.
    outcome.Focus = Focus_;
    return outcome;
}

Outcome Session::closeMessage() {
    Outcome outcome;
    outcome.Handled = true;
    if (!Message_)
        return outcome;
    Message_.reset();
    outcome.MessageClosed = true;
    moveFocus(outcome, FocusBeforeMessage_);
    return outcome;
}

std::string Session::numberText(CopiedForm form) const {
    switch (form) {
    // The grouped and word forms are Display texts as shown; the digit and hex forms are made from
    // the register's TotalValue.
    case CopiedForm::Grouped:
        return Display_.SumValueLabel;
    case CopiedForm::Digits:
        return PlainDecimalText(Register_.TotalValue);
    case CopiedForm::Hex:
        // With its prefix, so that pasting it back reads it as hexadecimal.
        return PrefixedHexText(Register_.TotalValue);
    case CopiedForm::Word:
        return Display_.WordLabel;
    case CopiedForm::SpelledOut:
        return Display_.SpelledOutWord;
    }
    return {};
}

void Session::bitClick(int position) {
    // The range check keeps the narrowing cast to uint8_t within 0 to BitCount - 1.
    if (position < 0 || position >= BitCount)
        return;
    BitButtonClick(Register_, Display_, static_cast<std::uint8_t>(position));
    forgetStep();
}

ParsedNumber Session::loadText(std::string_view text) {
    const ParsedNumber number = ParseNumber(text);
    // The step's marks are forgotten only when the text is accepted and LoadValue reports true; a
    // refused text leaves them.
    if (number.Accepted && LoadValue(Register_, Display_, number.Value))
        forgetStep();
    return number;
}

View Session::view() const {
    View view = MakeView(Register_, Display_);
    // The aids are added after the base view. While they are hidden, Aids stays AidsView{}.
    AddLearningAids(view, Register_, Display_, Aids_);
    return view;
}

// Unlike the public overload, this does not check for an open message or close a menu; step has
// already ruled both out before calling it.
void Session::openMessage(Outcome& outcome, Message message) {
    Message_ = std::move(message);
    outcome.OpenMessage = Message_;
    FocusBeforeMessage_ = Focus_;
    Focus_ = std::string(MessageOkName);
}

// The marks and the sentence tell the last step until the number changes
// another way.
void Session::forgetStep() {
    Aids_.Marks = {};
    Aids_.Sentence.clear();
}

Outcome Session::showAids(bool shown) {
    Outcome outcome;
    outcome.Handled = true;
    // An unchanged switch reports Handled and nothing else, so no AidsShown is sent to be stored.
    if (Aids_.Shown == shown)
        return outcome;
    // The whole state is reset, so showing or hiding forgets the marks, the sentence and the
    // pointed part.
    Aids_ = AidsState{};
    Aids_.Shown = shown;
    outcome.AidsShown = shown;
    outcome.ViewChanged = true;
    // The focus moves only when hiding the aids while one of their controls has it.
    if (!shown && IsAidsControl(Focus_))
        moveFocus(outcome, FocusAfterAidsHidden);
    return outcome;
}

Outcome Session::switchAids() {
    if (Message_ || Menu_)
        return {};
    Outcome outcome = showAids(!Aids_.Shown);
    // showAids always flips here, so the announcement matches the new state.
    outcome.Announcement = Aids_.Shown ? AidsOnAnnouncement : AidsOffAnnouncement;
    return outcome;
}

Outcome Session::step(NumberStep which) {
    if (Message_ || Menu_ || !Aids_.Shown)
        return {};
    Outcome outcome;
    outcome.Handled = true;
    StepOutcome result = TakeStep(Register_.TotalValue, which);
    // A step that cannot be made opens a message and leaves the number, marks and sentence as they
    // were.
    if (!result.done) {
        openMessage(outcome, Message{std::string(StepMessageName), std::string(AidsTitle),
                                     std::move(result.text)});
        return outcome;
    }
    // The step's own marks replace the old ones directly; forgetStep is not called here.
    LoadValue(Register_, Display_, result.value);
    Aids_.Marks = result.marks;
    Aids_.Sentence = result.text;
    outcome.Announcement = std::move(result.text);
    outcome.ViewChanged = true;
    return outcome;
}

Outcome Session::pointPart(std::string_view part) {
    if (Message_ || Menu_ || !Aids_.Shown)
        return {};
    Outcome outcome;
    outcome.Handled = true;
    // A name ParsePartName rejects clears the pointing, just as an empty name does.
    const std::string pointed = ParsePartName(part) ? std::string(part) : std::string();
    outcome.ViewChanged = pointed != Aids_.Pointed;
    Aids_.Pointed = pointed;
    return outcome;
}

} // namespace bitorama
