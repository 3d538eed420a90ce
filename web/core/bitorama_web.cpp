// The C interface the web page calls. Every call hands one event to the
// core through the one Session of the page and returns the new state as
// JSON; texts come back as UTF-8 in a buffer that stays valid until the
// next call.

#include "display_json.h"
#include "form_json.h"
#include "pictures_json.h"
#include "session/session.h"

#include "register/number_parse.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

std::unique_ptr<bitorama::Session> session = std::make_unique<bitorama::Session>();
std::string result;

const char* reply(std::string text) {
    result = std::move(text);
    return result.c_str();
}

const char* state() {
    return reply(bitorama::DisplayJson(session->numberRegister(), session->display()));
}

} // namespace

extern "C" {

const char* bitorama_start() {
    session = std::make_unique<bitorama::Session>();
    return state();
}

const char* bitorama_display() {
    return state();
}

const char* bitorama_bit_click(int position) {
    session->bitClick(position);
    return state();
}

const char* bitorama_selector_step(int step) {
    session->selectorStep(step);
    return state();
}

const char* bitorama_ok() {
    session->ok();
    return state();
}

const char* bitorama_all() {
    session->all();
    return state();
}

const char* bitorama_retry() {
    session->retry();
    return state();
}

// text: `length` bytes of UTF-8, not necessarily ending in a zero byte;
// fromAddress: 1 for the page's address, 0 for a paste.
// {"accepted":true,"display":{...}} or {"accepted":false,"message":"..."}
const char* bitorama_load_text(const char* text, int length, int fromAddress) {
    const std::string_view pasted(text, length > 0 ? static_cast<std::size_t>(length) : 0);
    const bitorama::ParsedNumber number = session->loadText(pasted);
    if (number.Accepted)
        return reply("{\"accepted\":true,\"display\":" +
                     bitorama::DisplayJson(session->numberRegister(), session->display()) + "}");
    const auto origin = fromAddress ? bitorama::TextOrigin::Address : bitorama::TextOrigin::Paste;
    return reply("{\"accepted\":false,\"message\":" +
                 bitorama::JsonString(bitorama::NumberRefusalMessage(number, pasted, origin)) +
                 "}");
}

// form: 0 grouped, 1 digits, 2 hexadecimal, 3 group phrase, 4 spelled out.
const char* bitorama_number_text(int form) {
    if (form < 0 || form > static_cast<int>(bitorama::CopiedForm::SpelledOut))
        return reply("");
    return reply(session->numberText(static_cast<bitorama::CopiedForm>(form)));
}

// {"button":"Bit 5, Wert 32, gesetzt","shape":"Bit 5 gesetzt","toolTip":"2^5 = 32"}
const char* bitorama_bit_texts(int position, int set) {
    const bitorama::BitView texts = bitorama::MakeBitView(position, set != 0, bitorama::Gray);
    return reply("{\"button\":" + bitorama::JsonString(texts.ButtonName) +
                 ",\"shape\":" + bitorama::JsonString(texts.ShapeName) +
                 ",\"toolTip\":" + bitorama::JsonString(texts.ToolTip) + "}");
}

const char* bitorama_form() {
    return reply(bitorama::FormJson());
}

// The arrangement for a viewport of this size: the described one where it
// fits; otherwise the compact one for its width, as high as its largest
// bit buttons make it, since the page scrolls under its number band.
const char* bitorama_arrangement(int width, int height) {
    if (bitorama::DescribedArrangementFits({width, height}))
        return reply(bitorama::ArrangementJson(bitorama::DescribedArrangement()));
    return reply(bitorama::ArrangementJson(bitorama::CompactArrangement({width, 0})));
}

const char* bitorama_page_texts() {
    return reply(bitorama::PageTextsJson());
}

// The button pictures as shapes and the light palette's colours.
const char* bitorama_pictures() {
    return reply(bitorama::PicturesJson());
}

} // extern "C"
