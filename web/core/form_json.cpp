/*
 * Writes a form arrangement as one JSON object for the page: the client size, the title, every
 * placed control, the status panels, the number band and the bit row with its columns.
 * ArrangementJson walks the placed controls in order. The Form control gives only the top-level
 * "title", and each other control becomes an entry in "controls". It then adds the bit columns,
 * matching each column with its placed bit by position. FormJson applies this to the described
 * arrangement. The small helpers build fragments that are joined by string concatenation.
 */
#include "form_json.h"

#include "view_json.h"

#include "form/arrangement.h"
#include "form/form_description.h"
#include "register/display.h"

#include <string>
#include <string_view>

namespace bitorama {

namespace {

// A kind not named here gives an empty string.
const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
        return "form";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::GroupBox:
        return "groupBox";
    case ControlKind::StaticText:
        return "staticText";
    case ControlKind::FittedLabel:
        return "fittedLabel";
    case ControlKind::DisabledEdit:
        return "disabledEdit";
    case ControlKind::PictureButton:
        return "pictureButton";
    case ControlKind::UpDown:
        return "upDown";
    case ControlKind::StatusBar:
        return "statusBar";
    }
    return "";
}

std::string colourJson(Rgb colour) {
    return JsonString(ColourText(colour));
}

std::string faceJson(const Face& face) {
    return "{\"family\":" + JsonString(face.Family) +
           ",\"pixels\":" + std::to_string(face.PixelSize) +
           ",\"bold\":" + (face.Bold ? "true" : "false") +
           ",\"italic\":" + (face.Italic ? "true" : "false") + "}";
}

// Gives bare members without braces, so callers either wrap them in "{...}" or splice them into an
// object that is already open.
std::string rectJson(const Rect& r) {
    return "\"left\":" + std::to_string(r.Left) + ",\"top\":" + std::to_string(r.Top) +
           ",\"width\":" + std::to_string(r.Width) + ",\"height\":" + std::to_string(r.Height);
}

std::string labelJson(Point at, std::string_view name, std::string_view caption) {
    return "{\"name\":" + JsonString(name) + ",\"left\":" + std::to_string(at.X) +
           ",\"top\":" + std::to_string(at.Y) + ",\"caption\":" + JsonString(caption) + "}";
}

// Empty text becomes JSON null instead of "". A control with no accessible name or buddy therefore
// sends null.
std::string optionalText(std::string_view text) {
    return text.empty() ? "null" : JsonString(text);
}

} // namespace

// PictureKind::None maps to "", which optionalText turns into "picture":null.
const char* PictureName(PictureKind picture) {
    switch (picture) {
    case PictureKind::None:
        return "";
    case PictureKind::OK:
        return "OK";
    case PictureKind::Retry:
        return "Retry";
    case PictureKind::All:
        return "All";
    case PictureKind::Close:
        return "Close";
    }
    return "";
}

std::string ArrangementJson(const Arrangement& arrangement) {
    const bool compact = arrangement.Kind == ArrangementKind::Compact;
    // The trailing comma lets the title member, and later "controls", follow directly.
    std::string out = "{\"kind\":" + JsonString(compact ? "compact" : "described") +
                      ",\"clientWidth\":" + std::to_string(arrangement.ClientSize.Width) +
                      ",\"clientHeight\":" + std::to_string(arrangement.ClientSize.Height) + ",";
    // The entries collect apart from `out`, so the Form's title can be written into `out` while
    // the loop runs and still land before "controls".
    std::string controls;
    for (const PlacedControl& placed : arrangement.Controls) {
        const Control& c = *placed.Source;
        if (c.Kind == ControlKind::Form) {
            out += "\"title\":" + JsonString(c.Caption) + ",";
            continue;
        }
        // Commas are needed only between entries, so the first entry gets none. The skipped Form
        // never adds one.
        if (!controls.empty())
            controls += ',';
        controls += "{\"name\":" + JsonString(c.Name) +
                    ",\"kind\":" + JsonString(kindName(c.Kind)) +
                    ",\"parent\":" + JsonString(c.Parent) + "," + rectJson(placed.Geometry) +
                    ",\"face\":" + faceJson(placed.TextFace) +
                    ",\"colour\":" + (placed.TextColour ? colourJson(*placed.TextColour) : "null") +
                    ",\"caption\":" + JsonString(c.Caption) +
                    ",\"accessibleName\":" + optionalText(c.AccessibleName) +
                    ",\"tabPlace\":" + std::to_string(c.TabPlace) +
                    ",\"picture\":" + optionalText(PictureName(c.Picture)) +
                    ",\"buddy\":" + optionalText(c.Buddy) +
                    ",\"visible\":" + (c.VisibleAtStart ? "true" : "false") +
                    ",\"enabled\":" + (c.EnabledAtStart ? "true" : "false") +
                    ",\"wraps\":" + (placed.Wraps ? "true" : "false");
        // Only the up-down carries its range, MinDivisor to MaxDivisor, and the names of its two
        // arrows.
        if (c.Kind == ControlKind::UpDown)
            controls += ",\"minimum\":" + std::to_string(MinDivisor) +
                        ",\"maximum\":" + std::to_string(MaxDivisor) +
                        ",\"upName\":" + JsonString(UpArrowAccessibleName) +
                        ",\"downName\":" + JsonString(DownArrowAccessibleName);
        controls += "}";
    }
    out += "\"controls\":[" + controls + "]";

    out += ",\"firstVerdictText\":" + std::to_string(FirstVerdictText);
    out += ",\"verdictTextCount\":" + std::to_string(VerdictTextCount);
    // The panels' designed widths, and where the arrangement puts them.
    out += ",\"statusPanels\":[";
    // The first list gives the designed widths from StatusPanelWidths. The second gives the
    // rectangles this arrangement placed.
    for (std::size_t i = 0; i < StatusPanelWidths.size(); ++i)
        out += (i > 0 ? "," : "") + std::to_string(StatusPanelWidths[i]);
    out += "],\"statusRects\":[";
    for (std::size_t i = 0; i < arrangement.StatusPanels.size(); ++i)
        out += std::string(i > 0 ? "," : "") + "{" + rectJson(arrangement.StatusPanels[i]) + "}";
    out += "],\"numberBand\":{" + rectJson(arrangement.NumberBand) + "}";

    out += ",\"bitRowParent\":" + JsonString(BitRowParent);
    out += ",\"bitRow\":{\"buttonFace\":" + faceJson(arrangement.ButtonFace) +
           ",\"baseFace\":" + faceJson(arrangement.BaseFace) +
           ",\"exponentFace\":" + faceJson(arrangement.ExponentFace) +
           ",\"colour\":" + colourJson(arrangement.PowerLabelColour) +
           ",\"columnsPerRow\":" + std::to_string(arrangement.BitColumnsPerRow) + "}";
    out += ",\"bitColumns\":[";
    bool first = true;
    for (const BitColumn& column : BitColumns()) {
        // Arrangement.Bits is indexed by the column's Position, so every position must lie within
        // Bits.
        const PlacedBit& bit = arrangement.Bits[static_cast<std::size_t>(column.Position)];
        if (!first)
            out += ',';
        first = false;
        // The tag repeats the position.
        out += "{\"position\":" + std::to_string(column.Position) +
               ",\"tag\":" + std::to_string(column.Position) +
               ",\"tabPlace\":" + std::to_string(column.TabPlace) +
               ",\"caption\":" + JsonString(column.Caption) +
               ",\"shape\":{\"name\":" + JsonString(column.IndicatorName) + "," +
               rectJson(bit.Indicator) + "},\"button\":{\"name\":" + JsonString(column.ButtonName) +
               "," + rectJson(bit.Button) +
               "},\"base\":" + labelJson(bit.Base, column.BaseName, BaseText) +
               ",\"exponent\":" + labelJson(bit.Exponent, column.ExponentName, column.Caption) +
               "}";
    }
    out += "]}";
    return out;
}

// Uses the described arrangement as it stands, not one chosen for a viewport size.
std::string FormJson() {
    return ArrangementJson(DescribedArrangement());
}

} // namespace bitorama
