#include "view_json.h"

namespace bitorama {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Two hex digits for a byte (printf would bring its whole machinery into
// the page's WebAssembly).
void appendHexByte(std::string& out, unsigned value) {
    out += hexDigits[(value >> 4) & 0xf];
    out += hexDigits[value & 0xf];
}

// Writes "name":value pairs, with commas between them, into one object.
class Object {
public:
    explicit Object(std::string& out) : Out_(out) { Out_ += '{'; }
    ~Object() { Out_ += '}'; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string& field(std::string_view name) {
        if (!First_)
            Out_ += ',';
        First_ = false;
        Out_ += JsonString(name);
        Out_ += ':';
        return Out_;
    }
    void text(std::string_view name, std::string_view value) { field(name) += JsonString(value); }
    void flag(std::string_view name, bool value) { field(name) += value ? "true" : "false"; }
    void number(std::string_view name, int value) { field(name) += std::to_string(value); }

private:
    std::string& Out_;
    bool First_ = true;
};

} // namespace

std::string ColourText(Rgb colour) {
    std::string text = "#";
    appendHexByte(text, colour.r);
    appendHexByte(text, colour.g);
    appendHexByte(text, colour.b);
    return text;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                appendHexByte(out, byte);
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string ViewJson(const View& view) {
    std::string out;
    out.reserve(12000);
    {
        Object top(out);
        {
            top.field("controls");
            Object controls(out);
            for (const ControlView& control : view.Controls) {
                controls.field(control.Name);
                Object shown(out);
                if (control.Text)
                    shown.text("text", *control.Text);
                shown.flag("visible", control.Visible);
                shown.flag("enabled", control.Enabled);
                shown.text("accessibleName", control.AccessibleName);
                shown.text("description", control.Description);
            }
        }
        std::string& panels = top.field("panels");
        panels += '[';
        for (std::size_t i = 0; i < view.Panels.size(); ++i) {
            if (i > 0)
                out += ',';
            out += JsonString(view.Panels[i]);
        }
        out += ']';
        top.field("bits") += '[';
        bool first = true;
        for (const BitView& bit : view.Bits) {
            if (!first)
                out += ',';
            first = false;
            Object shown(out);
            shown.flag("set", bit.Set);
            shown.text("fill", ColourText(bit.Fill));
            shown.text("button", bit.ButtonName);
            shown.text("shape", bit.ShapeName);
            shown.text("toolTip", bit.ToolTip);
        }
        out += ']';
        top.number("selector", view.SelectorPosition);
        top.text("runOutcome", view.RunOutcome);
        top.text("total", view.TotalDigits);
    }
    return out;
}

std::string OutcomeJson(const Outcome& outcome) {
    std::string out;
    {
        Object top(out);
        top.flag("handled", outcome.Handled);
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
    }
    return out;
}

} // namespace bitorama
