#include "session/session.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "form/form_description.h"
#include "register/number_texts.h"
#include "session/chord.h"

#include <cstdint>

namespace bitorama {

Session::Session() : Focus_(StartFocus) {
    FormCreate(Register_, Display_);
}

void Session::moveFocus(Outcome& outcome, std::string_view control) {
    outcome.Focus = std::string(control);
    Focus_ = outcome.Focus;
}

void Session::focusMoved(std::string_view control) {
    if (!Message_)
        Focus_ = std::string(control);
}

// What a click on a control runs: a bit button toggles its bit, the
// selector's arrows step it, and a picture button runs the handler its
// row of the form names. A disabled button and a control without a
// handler take the click without an effect; only buttons take the focus.
Outcome Session::press(std::string_view control, int step) {
    Outcome outcome;
    outcome.Handled = true;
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
    if (action == "CtrlUpDownClick") {
        outcome.ViewChanged = CtrlUpDownStep(Display_, step);
        return outcome;
    }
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
        for (int text = FirstVerdictText; text <= LastVerdictText; ++text) {
            const ControlView* verdict = after.find("StaticText" + std::to_string(text));
            if (verdict != nullptr && verdict->Visible)
                outcome.Reveal.emplace_back(verdict->Name);
        }
        outcome.ViewChanged = true;
    } else if (action == "RetryBtnClick") {
        RetryBtnClick(Register_, Display_);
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
        const int target = binding.What == Action::FocusLeft ? std::min(position + 1, BitCount - 1)
                           : binding.What == Action::FocusRight    ? std::max(position - 1, 0)
                           : binding.What == Action::FocusLeftmost ? BitCount - 1
                                                                   : 0;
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
        Menu_ = (active + 1) % count;
    } else if (plain && (key == "Up" || (key == "Tab" && chord.Shift))) {
        Menu_ = active < 0 ? count - 1 : (active - 1 + count) % count;
    } else if (plain && key == "Home") {
        Menu_ = 0;
    } else if (plain && key == "End") {
        Menu_ = count - 1;
    } else if (plain && !chord.Shift && (key == "Enter" || key == "Space")) {
        if (active >= 0)
            return chooseMenu(rows[static_cast<std::size_t>(active)].Entry);
    } else if (plain && key == "Escape") {
        return closeMenu();
    } else if (plain && key.size() == 1) {
        for (const MenuRow& row : rows) {
            if (AcceleratorOf(row.Caption) == key[0])
                return chooseMenu(row.Entry);
        }
    }
    if (Menu_ != active)
        outcome.Menu = MenuOpening{*Menu_, false};
    return outcome;
}

// While a message is open the keyboard stays in it: Enter, Space and
// Escape close it, every other key is taken without an effect.
Outcome Session::messageKey(std::string_view chordText) {
    const Chord chord = ParseChord(chordText);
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
    if (!focused.empty())
        Focus_ = std::string(focused);
    const KeyBinding* binding = FindKeyBinding(chord, Focus_);
    if (binding == nullptr)
        return {};
    return act(*binding, Focus_);
}

Outcome Session::paste(std::string_view text, TextSource source) {
    if (Message_ || Menu_)
        return {};
    Outcome outcome;
    outcome.Handled = true;
    const ParsedNumber number = loadText(text);
    if (number.Accepted) {
        outcome.ViewChanged = true;
        return outcome;
    }
    const bool address = source != TextSource::Clipboard;
    std::string message =
        NumberRefusalMessage(number, text, address ? TextOrigin::Address : TextOrigin::Paste);
    if (address)
        message += "\n\n" +
                   std::string(source == TextSource::AddressAtOpen ? AddressAtStart : AddressKept);
    return openMessage(Message{std::string(PasteMessageName),
                               std::string(address ? AddressTitle : PasteTitle),
                               std::move(message)});
}

Outcome Session::openMessage(Message message) {
    if (Message_)
        return {};
    Menu_.reset();
    Outcome outcome;
    outcome.Handled = true;
    Message_ = std::move(message);
    outcome.OpenMessage = Message_;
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
    Menu_ = MenuActiveAtOpen(byKeyboard);
    Outcome outcome;
    outcome.Handled = true;
    outcome.Menu = MenuOpening{*Menu_, byKeyboard};
    return outcome;
}

Outcome Session::chooseMenu(MenuEntry entry) {
    Outcome outcome = closeMenu();
    for (const MenuRow& row : NumberMenuRows()) {
        if (row.Entry != entry)
            continue;
        if (row.Form)
            outcome.Clipboard = numberText(*row.Form);
        else
            outcome.ReadClipboard = true;
    }
    return outcome;
}

Outcome Session::closeMenu() {
    Outcome outcome;
    outcome.Handled = true;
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
    if (position < 0 || position >= BitCount)
        return;
    BitButtonClick(Register_, Display_, static_cast<std::uint8_t>(position));
}

ParsedNumber Session::loadText(std::string_view text) {
    const ParsedNumber number = ParseNumber(text);
    if (number.Accepted)
        LoadValue(Register_, Display_, number.Value);
    return number;
}

} // namespace bitorama
