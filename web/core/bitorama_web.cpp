// The C interface the web page calls. Every user event goes to the one
// Session of the page through bitorama_event, which answers with the
// outcome and, where it changed, the view, as JSON; the page applies both
// and decides nothing itself. Texts come back as UTF-8 in a buffer that
// stays valid until the next call.

#include "form_json.h"
#include "pictures_json.h"
#include "view_json.h"

#include "session/rules.h"
#include "session/session.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<bitorama::Session> session = std::make_unique<bitorama::Session>();
std::optional<bitorama::View> shown; // the view the page has, once it has one
std::string result;

const char* reply(std::string text) {
    result = std::move(text);
    return result.c_str();
}

bitorama::Outcome keyOutcome(std::string_view chord, std::string_view focused) {
    using namespace bitorama;
    if (session->message() || session->menuOpen())
        return session->key(chord, focused);
    const Outcome moved = session->focusMoved(focused);
    // What the browser does by itself for a focused button (Space) stays
    // the browser's: its click comes back as a click.
    const KeyBinding* binding = FindKeyBinding(chord, focused);
    Outcome outcome = binding != nullptr && binding->Native && TakesFocus(focused)
                          ? Outcome{}
                          : session->key(chord, focused);
    outcome.ViewChanged = outcome.ViewChanged || moved.ViewChanged;
    return outcome;
}

bitorama::Outcome outcomeOf(std::string_view kind, std::string_view name, std::string_view text,
                            int arg) {
    using namespace bitorama;
    if (kind == "click")
        return session->click(name, arg);
    if (kind == "key")
        return keyOutcome(name, text);
    if (kind == "focus")
        return session->focusMoved(name);
    if (kind == "point")
        return session->pointPart(name);
    if (kind == "aids")
        return session->showAids(arg != 0);
    if (kind == "paste") {
        const auto source = arg == 1   ? TextSource::AddressAtOpen
                            : arg == 2 ? TextSource::Address
                                       : TextSource::Clipboard;
        return session->paste(text, source);
    }
    if (kind == "copy" && arg >= 0 && arg <= static_cast<int>(CopiedForm::SpelledOut))
        return session->copy(static_cast<CopiedForm>(arg));
    if (kind == "menu")
        return session->openMenu(arg != 0);
    if (kind == "choose" || kind == "pointMenu") {
        for (const MenuRow& row : NumberMenuRows()) {
            if (row.Name == name)
                return kind == "choose" ? session->chooseMenu(row.Entry)
                                        : session->pointMenu(row.Entry);
        }
        return {};
    }
    if (kind == "closeMenu")
        return session->closeMenu();
    if (kind == "closeMessage")
        return session->closeMessage();
    if (kind == "note") {
        if (auto note = PageNote(name))
            return session->openMessage(std::move(*note));
        return {};
    }
    return {};
}

} // namespace

extern "C" {

// One user event, handed to the session:
//   start              a new session, as the page opens
//   view               nothing; the view as it is
//   click NAME ARG     a click on the control NAME; ARG +1/-1 for the
//                      selector's arrows ("CtrlUpDown")
//   key NAME TEXT      the chord NAME pressed while the control TEXT has the
//                      focus ("" for none)
//   focus NAME         the focus moved by the browser's own means
//   paste TEXT ARG     a text from the clipboard (ARG 0) or the address
//                      (1 when the page opens, 2 later)
//   copy ARG           the total in a copied form (0 grouped ... 4 spelled out)
//   menu ARG           the number menu opened (1 by a key, 0 by the mouse)
//   choose NAME        the open menu's entry NAME chosen
//   closeMenu, closeMessage
//   note NAME          the page's own note: "close" or "clipboard"
//   point NAME         the pointer on the part of a number word NAME ("": none)
//   aids ARG           the learning aids shown (1) or not (0), as the page
//                      kept them, without a word
// kind and name end in a zero byte; text is `length` bytes of UTF-8.
// {"outcome":{...},"view":{...}}: the whole view for start and view, else
// what changed in it since the last answer, if anything did.
const char* bitorama_event(const char* kind, const char* name, const char* text, int length,
                           int arg) {
    const std::string_view k = kind != nullptr ? kind : "";
    const std::string_view n = name != nullptr ? name : "";
    const std::string_view t(text != nullptr ? text : "",
                             text != nullptr && length > 0 ? static_cast<std::size_t>(length) : 0);
    bool viewed = k == "start" || k == "view";
    if (k == "start")
        session = std::make_unique<bitorama::Session>();
    bitorama::Outcome outcome = outcomeOf(k, n, t, arg);
    // The page starts with the focus where the session has it.
    if (k == "start")
        outcome.Focus = session->focus();
    viewed = viewed || outcome.ViewChanged;
    std::string out = "{\"outcome\":" + bitorama::OutcomeJson(outcome);
    if (viewed) {
        bitorama::View now = session->view();
        const bool whole = k == "start" || k == "view" || !shown;
        out += ",\"view\":" + bitorama::ViewJson(now, whole ? nullptr : &*shown);
        shown = std::move(now);
    }
    return reply(out + "}");
}

const char* bitorama_form() {
    return reply(bitorama::FormJson());
}

// The arrangement for a viewport of this size in CSS pixels, chosen as the
// window chooses its own: the browser zooms the pixels, and the viewport's
// width leaves out any scroll bar already. `touch` is 1 where the primary
// pointer is a finger. Where no compact form fits the height, the page
// keeps the largest bit buttons and scrolls under its number band.
const char* bitorama_arrangement(int width, int height, int touch) {
    using namespace bitorama;
    return reply(
        ArrangementJson(ChooseArrangement({width, height}, 100, 0, WhenTooTall::LargestButtons,
                                          touch != 0 ? Pointer::Coarse : Pointer::Fine)));
}

const char* bitorama_page_texts() {
    return reply(bitorama::PageTextsJson());
}

// The button pictures as shapes and the light palette's colours.
const char* bitorama_pictures() {
    return reply(bitorama::PicturesJson());
}

} // extern "C"
