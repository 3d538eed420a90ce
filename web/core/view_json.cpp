/*
 * Writes the session's view and an event's outcome as JSON for the page. Every object goes through
 * Object, which opens a brace when built and closes it when destroyed, so nesting follows C++
 * scopes: a nested Object must be built right after its parent's field() and be destroyed before
 * the parent's next field. ViewJson writes either the whole view or, given the view the page
 * already shows, only what differs from it; AppendJsonString escapes every text in either form.
 */
#include "view_json.h"

namespace bitorama {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Two hex digits for a byte (printf would bring its whole machinery into
// the page's WebAssembly).
void appendHexByte(std::string& out, unsigned value) {
    // Only the low eight bits are used, so a larger value wraps: 0x1ab gives "ab".
    out += hexDigits[(value >> 4) & 0xf];
    out += hexDigits[value & 0xf];
}

// Writes "name":value pairs, with commas between them, into one object.
class Object {
public:
    explicit Object(std::string& out) : Out_(out) { Out_ += '{'; }
    ~Object() { Out_ += '}'; }
    // Copying is deleted because a copy would close the same object a second time.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Writes the comma, the quoted name and the colon, then returns the output string so the
    // caller appends the value right after, either directly or by building a nested Object on it.
    std::string& field(std::string_view name) {
        if (!First_)
            Out_ += ',';
        First_ = false;
        AppendJsonString(Out_, name);
        Out_ += ':';
        return Out_;
    }
    void text(std::string_view name, std::string_view value) {
        AppendJsonString(field(name), value);
    }
    void flag(std::string_view name, bool value) { field(name) += value ? "true" : "false"; }
    void number(std::string_view name, long long value) { field(name) += std::to_string(value); }

private:
    std::string& Out_;
    bool First_ = true;
};

void appendControl(std::string& out, const ControlView& control) {
    Object shown(out);
    // A control without text gets no "text" field at all, which the page can tell apart from an
    // empty text.
    if (control.Text)
        shown.text("text", *control.Text);
    shown.flag("visible", control.Visible);
    shown.flag("enabled", control.Enabled);
    shown.text("accessibleName", control.AccessibleName);
    shown.text("description", control.Description);
}

void appendParts(std::string& out, const std::vector<PartView>& parts) {
    out += '[';
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += ',';
        const PartView& part = parts[i];
        Object shown(out);
        shown.text("name", part.Name);
        shown.text("label", part.Label);
        shown.text("accessibleName", part.AccessibleName);
        shown.text("description", part.Description);
        shown.flag("spoken", part.Spoken);
        shown.number("low", part.LowPlace);
        shown.number("high", part.HighPlace);
        shown.flag("pointed", part.Pointed);
    }
    out += ']';
}

// The learning aids: only whether they are shown while they are not.
void appendAids(std::string& out, const AidsView& aids) {
    Object shown(out);
    shown.flag("shown", aids.Shown);
    // While the aids are hidden the object holds only "shown":false and leaves out every other
    // field.
    if (!aids.Shown)
        return;
    // The buttons object is written by hand, keyed by each button's name, because its members are
    // named by the buttons rather than fixed fields.
    shown.field("buttons") += '{';
    for (std::size_t i = 0; i < aids.Buttons.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, aids.Buttons[i].Name);
        out += ':';
        appendControl(out, aids.Buttons[i]);
    }
    out += '}';
    shown.text("sentence", aids.Sentence);
    shown.number("totalChanged", aids.TotalChanged);
    shown.number("hexChanged", aids.HexChanged);
    appendParts(shown.field("groupParts"), aids.GroupParts);
    appendParts(shown.field("spelledParts"), aids.SpelledParts);
    shown.number("totalPointed", aids.TotalPointed);
    shown.field("panelPointed") += '[';
    for (std::size_t i = 0; i < aids.PanelPointed.size(); ++i)
        out += (i > 0 ? "," : "") + std::to_string(aids.PanelPointed[i]);
    out += ']';
}

} // namespace

std::string ColourText(Rgb colour) {
    std::string text = "#";
    appendHexByte(text, colour.r);
    appendHexByte(text, colour.g);
    appendHexByte(text, colour.b);
    return text;
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    // Runs of plain characters are copied whole: the view is written after
    // every click.
    std::size_t plain = 0;
    // Bytes at or above 0x20 other than the quote and the backslash are skipped over and copied
    // later as one run, so UTF-8 bytes above 0x7f pass through unchanged.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\')
            continue;
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte == '\n') {
            out += "\\n";
        } else {
            out += "\\u00";
            appendHexByte(out, byte);
        }
    }
    // Copies the run left after the last escaped byte, or the whole text when nothing needed
    // escaping.
    out.append(text.data() + plain, text.size() - plain);
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string ViewJson(const View& view, const View* before) {
    std::string out;
    // A full view is far larger than a list of changes, hence the two reserve sizes.
    out.reserve(before != nullptr ? 1000 : 12000);
    {
        Object top(out);
        if (before != nullptr)
            top.flag("changes", true);
        {
            // The controls object is written even when no control changed, and its block destroys
            // it so its closing brace comes before the next top-level field.
            top.field("controls");
            Object controls(out);
            for (std::size_t i = 0; i < view.Controls.size(); ++i) {
                const ControlView& control = view.Controls[i];
                // Controls are matched by index, so the earlier view must list them in the same
                // order; an index the earlier view lacks is always written.
                if (before != nullptr && i < before->Controls.size() &&
                    before->Controls[i] == control)
                    continue;
                appendControl(controls.field(control.Name), control);
            }
        }
        if (before == nullptr || before->Panels != view.Panels) {
            top.field("panels") += '[';
            for (std::size_t i = 0; i < view.Panels.size(); ++i) {
                if (i > 0)
                    out += ',';
                AppendJsonString(out, view.Panels[i]);
            }
            out += ']';
        }
        // All of them in order, or those that changed by their position.
        top.field("bits") += before != nullptr ? '{' : '[';
        bool first = true;
        for (std::size_t n = 0; n < view.Bits.size(); ++n) {
            const BitView& bit = view.Bits[n];
            if (before != nullptr && before->Bits[n] == bit)
                continue;
            if (!first)
                out += ',';
            first = false;
            // In the changes form each bit is keyed by its position as a string: a change to bit 5
            // alone gives "bits":{"5":{...}}.
            if (before != nullptr) {
                out += '"' + std::to_string(n) + "\":";
            }
            Object shown(out);
            shown.flag("set", bit.Set);
            shown.text("fill", ColourText(bit.Fill));
            shown.text("button", bit.ButtonName);
            shown.text("shape", bit.ShapeName);
            shown.text("toolTip", bit.ToolTip);
            if (bit.Changed)
                shown.flag("changed", true);
        }
        out += before != nullptr ? '}' : ']';
        if (before == nullptr || before->SelectorPosition != view.SelectorPosition)
            top.number("selector", view.SelectorPosition);
        if (before == nullptr || before->RunOutcome != view.RunOutcome)
            top.text("runOutcome", view.RunOutcome);
        if (before == nullptr || before->TotalDigits != view.TotalDigits)
            top.text("total", view.TotalDigits);
        if (before == nullptr || before->Aids != view.Aids) {
            top.field("aids");
            appendAids(out, view.Aids);
        }
    }
    return out;
}

std::string OutcomeJson(const Outcome& outcome) {
    std::string out;
    {
        Object top(out);
        top.flag("handled", outcome.Handled);
        // Each optional part is written only when the event brought it, so an event that brought
        // nothing gives just {"handled":false} or {"handled":true}.
        if (!outcome.Focus.empty())
            top.text("focus", outcome.Focus);
        if (outcome.Menu) {
            top.field("menu");
            Object menu(out);
            menu.number("active", outcome.Menu->ActiveRow);
            menu.flag("atFocus", outcome.Menu->AtFocus);
        }
        if (outcome.MenuClosed)
            top.flag("menuClosed", true);
        if (outcome.OpenMessage) {
            top.field("message");
            Object message(out);
            message.text("name", outcome.OpenMessage->Name);
            message.text("title", outcome.OpenMessage->Title);
            message.text("text", outcome.OpenMessage->Text);
        }
        if (outcome.MessageClosed)
            top.flag("messageClosed", true);
        if (outcome.Clipboard)
            top.text("clipboard", *outcome.Clipboard);
        if (outcome.ReadClipboard)
            top.flag("readClipboard", true);
        if (outcome.Zoom != ZoomStep::None)
            top.text("zoom", outcome.Zoom == ZoomStep::In    ? "in"
                             : outcome.Zoom == ZoomStep::Out ? "out"
                                                             : "reset");
        if (outcome.Close)
            top.flag("close", true);
        if (!outcome.Announcement.empty())
            top.text("announcement", outcome.Announcement);
        // Its presence tells that the event showed or hid the aids, and its value tells which.
        if (outcome.AidsShown)
            top.flag("aidsShown", *outcome.AidsShown);
        // The list is written only when it has entries, so the first entry always opens the
        // bracket that the one after the loop closes.
        if (!outcome.Reveal.empty()) {
            std::string& list = top.field("reveal");
            for (std::size_t i = 0; i < outcome.Reveal.size(); ++i) {
                list += i == 0 ? '[' : ',';
                AppendJsonString(list, outcome.Reveal[i]);
            }
            list += ']';
        }
    }
    return out;
}

} // namespace bitorama
