/*
 * Turns the button pictures and the light palette into one JSON text for the page. PicturesJson
 * walks every picture and hands each of its shapes to appendShape, which writes the shape's stroke
 * through appendStroke and its lengths through appendNumber, while appendColour writes every
 * colour. All helpers append to the one output string, so the order of the calls is the order of
 * the JSON fields.
 */
#include "pictures_json.h"

#include "form_json.h"
#include "view_json.h"

#include "form/pictures.h"

#include <cmath>
#include <cstdlib>

namespace bitorama {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";

// Writes "#rrggbb" and adds the alpha only when the colour is not fully opaque: r=255, g=0, b=128
// gives "#ff0080", and the same colour with a=128 gives "#ff008080".
void appendColour(std::string& out, Rgba colour) {
    out += "\"#";
    for (unsigned value : {unsigned(colour.r), unsigned(colour.g), unsigned(colour.b)}) {
        out += hexDigits[value >> 4];
        out += hexDigits[value & 0xf];
    }
    if (colour.a != 255) {
        out += hexDigits[colour.a >> 4];
        out += hexDigits[colour.a & 0xf];
    }
    out += '"';
}

// A length to a hundredth of a grid unit, without trailing zeros (printf
// would bring its whole machinery into the page's WebAssembly).
void appendNumber(std::string& out, double value) {
    // Rounds to hundredths, halves away from zero, then writes the whole part and at most two
    // decimals: 2.5 gives 250 and "2.5", 1.25 gives "1.25", 3.0 gives "3" and -0.5 gives "-0.5"; a
    // value that rounds to zero carries no minus sign.
    long hundredths = std::lround(value * 100);
    if (hundredths < 0) {
        out += '-';
        hundredths = -hundredths;
    }
    out += std::to_string(hundredths / 100);
    const long fraction = hundredths % 100;
    if (fraction != 0) {
        out += '.';
        out += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            out += static_cast<char>('0' + fraction % 10);
    }
}

void appendField(std::string& out, const char* name, double value) {
    out += ",\"";
    out += name;
    out += "\":";
    appendNumber(out, value);
}

void appendStroke(std::string& out, const std::optional<Pen>& pen) {
    if (!pen) {
        out += "null";
        return;
    }
    // Indexed by the enum's numeric value, so these names must stay in the order of the cap and
    // join enumerators; the same holds for the shape kinds below.
    static constexpr const char* caps[] = {"butt", "square", "round"};
    static constexpr const char* joins[] = {"miter", "bevel", "round"};
    out += "{\"colour\":";
    appendColour(out, pen->Colour);
    appendField(out, "width", pen->Width);
    out += ",\"cap\":\"";
    out += caps[static_cast<int>(pen->Cap)];
    out += "\",\"join\":\"";
    out += joins[static_cast<int>(pen->Join)];
    out += "\"}";
}

void appendShape(std::string& out, const Shape& shape) {
    static constexpr const char* kinds[] = {"path", "arc", "rectangle", "circle"};
    out += "{\"kind\":\"";
    out += kinds[static_cast<int>(shape.Kind)];
    out += "\",\"stroke\":";
    appendStroke(out, shape.Stroke);
    out += ",\"fill\":";
    if (shape.Fill)
        appendColour(out, *shape.Fill);
    else
        out += "null";
    // Only the fields of the shape's own kind follow; an arc is written as a rectangle's box plus
    // its start and span angles.
    switch (shape.Kind) {
    case ShapeKind::Path: {
        std::string d;
        // Builds SVG path data with no space after a command letter: a move to (0,0), a line to
        // (16,8) and a close give "M0 0L16 8Z".
        for (const PathStep& step : shape.Path) {
            if (step.Verb == PathVerb::Close) {
                d += 'Z';
                continue;
            }
            d += step.Verb == PathVerb::Move ? 'M' : 'L';
            appendNumber(d, step.X);
            d += ' ';
            appendNumber(d, step.Y);
        }
        out += ",\"d\":" + JsonString(d);
        break;
    }
    case ShapeKind::Arc:
    case ShapeKind::Rectangle:
        appendField(out, "left", shape.Left);
        appendField(out, "top", shape.Top);
        appendField(out, "width", shape.Width);
        appendField(out, "height", shape.Height);
        if (shape.Kind == ShapeKind::Arc) {
            appendField(out, "start", shape.StartAngle);
            appendField(out, "span", shape.SpanAngle);
        }
        break;
    case ShapeKind::Circle:
        appendField(out, "cx", shape.CentreX);
        appendField(out, "cy", shape.CentreY);
        appendField(out, "r", shape.Radius);
        break;
    }
    out += '}';
}

} // namespace

std::string PicturesJson() {
    // Each array puts a comma before every element but the first, tracked by one flag per array.
    std::string out = "{\"grid\":" + std::to_string(PictureGrid) + ",\"pictures\":[";
    bool firstPicture = true;
    for (const Picture& picture : Pictures()) {
        if (!firstPicture)
            out += ',';
        firstPicture = false;
        out += "{\"kind\":\"";
        out += PictureName(picture.Kind);
        out += "\",\"greyedWhenDisabled\":";
        out += picture.GreyedWhenDisabled ? "true" : "false";
        out += ",\"shapes\":[";
        bool firstShape = true;
        for (const Shape& shape : picture.Shapes) {
            if (!firstShape)
                out += ',';
            firstShape = false;
            appendShape(out, shape);
        }
        out += "]}";
    }
    out += "],\"palette\":[";
    bool firstColour = true;
    for (const PaletteColour& colour : LightPaletteColours()) {
        if (!firstColour)
            out += ',';
        firstColour = false;
        out += "{\"role\":" + JsonString(colour.Role) + ",\"active\":";
        appendColour(out, colour.Active);
        out += ",\"disabled\":";
        appendColour(out, colour.Disabled);
        out += '}';
    }
    out += "]}";
    return out;
}

} // namespace bitorama
