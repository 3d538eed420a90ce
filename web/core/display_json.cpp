/*
 * Turns the window's state into one JSON object for the page. DisplayJson writes each field in a
 * fixed order, using a field lambda for the names and the separating commas, JsonString for every
 * text, appendArray for the lists and ColourText, built on appendHexByte, for colours. The
 * register's total and last power go out as digit strings, and the bits as one string of '0' and
 * '1'.
 */
#include "display_json.h"

#include "divisibility/test_runs.h"
#include "register/group_words.h"
#include "register/number_texts.h"

#include <cstddef>

namespace bitorama {

namespace {

void appendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

constexpr char hexDigits[] = "0123456789abcdef";

// Two hex digits for a byte (printf would bring its whole machinery into
// the page's WebAssembly).
void appendHexByte(std::string& out, unsigned value) {
    // The high nibble comes first: 0xa5 gives 'a' from 10 and then '5'. Only the low eight bits of
    // the value count.
    out += hexDigits[(value >> 4) & 0xf];
    out += hexDigits[value & 0xf];
}

// Puts a comma before every item but the first, so an empty range gives "[]". `write` must append
// the item to the same `out`.
template <typename Range, typename Write>
void appendArray(std::string& out, const Range& items, Write write) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        write(item);
    }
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

// Each byte is looked at alone. UTF-8 bytes from 0x80 up are not below 0x20, so they pass through
// unchanged.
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

std::string DisplayJson(const NumberRegister& reg, const Display& d) {
    std::string out = "{";
    // A comma goes in only once `out` holds more than its opening "{", so the first field has
    // none.
    const auto field = [&out](const char* name) {
        if (out.size() > 1)
            out += ',';
        out += '"';
        out += name;
        out += "\":";
    };
    // The same lambda serves as appendArray's writer for the lists of strings.
    const auto text = [&out](const std::string& s) { out += JsonString(s); };

    field("TotalValue");
    text(PlainDecimalText(reg.TotalValue));
    field("LastPower");
    text(PlainDecimalText(reg.LastPower));
    field("PotenzLabel");
    text(d.PotenzLabel);
    field("SumValueLabel");
    text(d.SumValueLabel);
    field("WordLabel");
    text(d.WordLabel);
    field("WordShown"); // as the label shows it, each group held together
    text(ShownGroupPhrase(d.WordLabel));
    field("SpelledOutWord");
    text(d.SpelledOutWord);
    field("HEXEdit");
    text(d.HEXEdit);
    field("CtrlEdit");
    text(d.CtrlEdit);
    field("NoteLabel1");
    text(d.NoteLabel1);
    field("NoteLabel2");
    text(d.NoteLabel2);
    field("NoteLabel2Visible");
    appendBool(out, d.NoteLabel2Visible);
    field("StatusBar1");
    appendArray(out, d.StatusBar1, text);
    field("OKBtnEnabled");
    appendBool(out, d.OKBtnEnabled);
    field("TestAllBitBtnEnabled");
    appendBool(out, d.TestAllBitBtnEnabled);
    field("RetryBtnEnabled");
    appendBool(out, d.RetryBtnEnabled);
    field("CtrlUpDownPosition");
    out += std::to_string(d.CtrlUpDownPosition);
    field("BitShapes");
    appendArray(out, d.BitShapes, [&out](Rgb colour) { out += JsonString(ColourText(colour)); });
    field("BitSet");
    // One character per bit, bit n at index n. With bit 0 set and bit 1 clear, the string begins
    // "10".
    std::string set;
    for (int n = 0; n < BitCount; ++n)
        set += IsSet(d, n) ? '1' : '0';
    text(set);
    field("VerdictVisible");
    appendArray(out, d.VerdictVisible, [&out](bool visible) { appendBool(out, visible); });
    field("VerdictWorking");
    appendArray(out, d.VerdictWorking, text);
    // What a screen reader says once after a run.
    field("RunOutcome");
    text(RunOutcomeText(d));
    out += '}';
    return out;
}

} // namespace bitorama
