#pragma once
// The pictures of the picture buttons as shapes, and the program's light
// palette as colours: plain data that each front end draws in its own way
// (the window with its painter, the page as SVG and CSS colours), so that
// both show the same pictures in the same colours.
//
// A picture is drawn on a 16 x 16 grid, scaled to the size it is shown at,
// with antialiasing; its shapes are drawn in their order, each with its pen
// (none: no outline) and its fill (none: not filled).

#include "form/form_description.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bitorama {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

enum class PenCap { Flat, Square, Round };
enum class PenJoin { Miter, Bevel, Round };

struct Pen {
    Rgba Colour;
    double Width = 1;
    PenCap Cap = PenCap::Square;
    PenJoin Join = PenJoin::Bevel;
};

// One step of a path: to a point without a line, with a line, or back to
// the start of the figure with a line.
enum class PathVerb { Move, Line, Close };
struct PathStep {
    PathVerb Verb = PathVerb::Move;
    double X = 0;
    double Y = 0;
};

enum class ShapeKind {
    Path,      // the Path's steps
    Arc,       // the part of the ellipse inside Box from StartAngle over SpanAngle
    Rectangle, // Box
    Circle,    // centred on CentreX, CentreY with Radius
};

struct Shape {
    ShapeKind Kind = ShapeKind::Path;
    std::optional<Pen> Stroke{};
    std::optional<Rgba> Fill{};
    std::span<const PathStep> Path{};
    // For Arc and Rectangle: left, top, width, height.
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    // For Arc, in degrees: 0 is three o'clock, positive counter-clockwise.
    double StartAngle = 0;
    double SpanAngle = 0;
    // For Circle.
    double CentreX = 0;
    double CentreY = 0;
    double Radius = 0;
};

inline constexpr int PictureGrid = 16;

struct Picture {
    PictureKind Kind = PictureKind::None;
    std::span<const Shape> Shapes{};
    // A disabled button shows its picture greyed; the close button, never
    // disabled, keeps its colours.
    bool GreyedWhenDisabled = true;
};

// The pictures of OK, Retry, All and Close, in that order.
std::span<const Picture> Pictures();
// The picture of the kind; nullptr for PictureKind::None.
const Picture* FindPicture(PictureKind kind);

// The light palette: every colour role of a classic light desktop look, for
// active (and inactive) and for disabled controls. The window's background
// and the buttons are in the button face (ButtonFaceColour).
struct PaletteColour {
    std::string_view Role; // "WindowText", "Button", ... as the toolkits call them
    Rgba Active;           // also for an inactive window
    Rgba Disabled;
};
std::span<const PaletteColour> LightPaletteColours();

} // namespace bitorama
