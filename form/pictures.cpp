/*
 * Holds the picture buttons' drawings and the light palette as constant tables, so every front end
 * reads the same shapes and colours. Each picture is a fixed array of shapes on the 16-unit grid,
 * gathered into PictureList in the order OK, Retry, All, Close. Pictures() and FindPicture read
 * that list, and LightPaletteColours() reads Palette. All of it is constexpr, so the returned
 * spans stay valid for the whole run.
 */
#include "form/pictures.h"

#include "form/arrangement.h"

#include <array>

namespace bitorama {

namespace {

constexpr Rgba TickGreen{0, 128, 0};
constexpr Rgba DoorFrame{64, 64, 64};
constexpr Rgba Doorway{32, 32, 32};
constexpr Rgba Door{200, 160, 40};

// Pen widths are in grid units and scale with the picture: at 32 pixels the factor is 32 / 16 = 2,
// so the tick is drawn 4.8 pixels wide.
constexpr Pen TickPen{TickGreen, 2.4, PenCap::Round, PenJoin::Round};
constexpr Pen ArrowPen{TickGreen, 2.2, PenCap::Round, PenJoin::Bevel};
constexpr Pen DoorPen{DoorFrame, 1.2, PenCap::Square, PenJoin::Bevel};

// A tick, moved by (dx, dy) from its place in the OK picture.
constexpr std::array<PathStep, 3> tick(double dx, double dy) {
    // The tick runs from its start down to its lowest point, then up to its far end. With tick(2,
    // 2) the points are (4.5, 10.5), (8, 14.5) and (15.5, 5.5), which still lie inside the 16-unit
    // grid.
    return {{{PathVerb::Move, 2.5 + dx, 8.5 + dy},
             {PathVerb::Line, 6.0 + dx, 12.5 + dy},
             {PathVerb::Line, 13.5 + dx, 3.5 + dy}}};
}

constexpr auto OkTick = tick(0, 0);
constexpr auto BackTick = tick(-2, -1);
constexpr auto FrontTick = tick(2, 2);

// The arrow's base straddles (8, 3), the arc's point at twelve o'clock, and its tip points right
// into the arc's open quarter.
constexpr std::array<PathStep, 4> ArrowHead = {{{PathVerb::Move, 8.0, 0.5},
                                                {PathVerb::Line, 12.5, 3.0},
                                                {PathVerb::Line, 8.0, 5.5},
                                                {PathVerb::Close}}};

// The door keeps the frame's left edge as its hinge, and its lower corner at 15.5 reaches below
// the frame's bottom at 14.5, so it looks swung outward.
constexpr std::array<PathStep, 5> OpenDoor = {{{PathVerb::Move, 4.5, 1.5},
                                               {PathVerb::Line, 9.5, 3.5},
                                               {PathVerb::Line, 9.5, 15.5},
                                               {PathVerb::Line, 4.5, 14.5},
                                               {PathVerb::Close}}};

// A green tick.
constexpr std::array<Shape, 1> OkShapes = {{{ShapeKind::Path, TickPen, std::nullopt, OkTick}}};

// Two ticks, one behind the other.
constexpr std::array<Shape, 2> AllShapes = {{
    {ShapeKind::Path, TickPen, std::nullopt, BackTick},
    {ShapeKind::Path, TickPen, std::nullopt, FrontTick},
}};

// Three quarters of a circle with an arrow head at its open end.
constexpr std::array<Shape, 2> RetryShapes = {{
    {.Kind = ShapeKind::Arc,
     .Stroke = ArrowPen,
     .Left = 3,
     .Top = 3,
     .Width = 10,
     .Height = 10,
     .StartAngle = 90,
     .SpanAngle = 270},
    {.Kind = ShapeKind::Path, .Fill = TickGreen, .Path = ArrowHead},
}};

// A door frame with the door swung open towards the viewer, and its knob.
constexpr std::array<Shape, 3> CloseShapes = {{
    {.Kind = ShapeKind::Rectangle,
     .Stroke = DoorPen,
     .Fill = Doorway,
     .Left = 4.5,
     .Top = 1.5,
     .Width = 9,
     .Height = 13},
    {.Kind = ShapeKind::Path, .Stroke = DoorPen, .Fill = Door, .Path = OpenDoor},
    {.Kind = ShapeKind::Circle,
     .Stroke = DoorPen,
     .Fill = DoorFrame,
     .CentreX = 8.2,
     .CentreY = 9.0,
     .Radius = 0.7},
}};

// Only Close passes false, so it keeps its colours when disabled.
constexpr std::array<Picture, 4> PictureList = {{
    {PictureKind::OK, OkShapes},
    {PictureKind::Retry, RetryShapes},
    {PictureKind::All, AllShapes},
    {PictureKind::Close, CloseShapes, false},
}};

// Equal channels give a neutral grey, and alpha keeps Rgba's default of 255.
constexpr Rgba grey(std::uint8_t level) {
    return {level, level, level};
}

// Copies ButtonFaceColour's three channels into an opaque Rgba, because the palette's entries are
// Rgba.
constexpr Rgba Face{ButtonFaceColour.r, ButtonFaceColour.g, ButtonFaceColour.b};
constexpr Rgba Black = grey(0);
constexpr Rgba White = grey(255);

// The light palette of a classic desktop style, the look the layout was
// checked against.
constexpr std::array<PaletteColour, 21> Palette = {{
    {"WindowText", Black, grey(190)},
    {"Button", Face, Face},
    {"Light", White, White},
    {"Midlight", grey(202), grey(202)},
    {"Dark", grey(159), grey(190)},
    {"Mid", grey(184), grey(184)},
    {"Text", Black, grey(190)},
    {"BrightText", White, White},
    {"ButtonText", Black, grey(190)},
    {"Base", White, Face},
    {"Window", Face, Face},
    {"Shadow", grey(118), grey(177)},
    {"Highlight", {48, 140, 198}, grey(145)},
    {"HighlightedText", White, White},
    {"Link", {0, 0, 255}, {0, 0, 255}},
    {"LinkVisited", {255, 0, 255}, {255, 0, 255}},
    {"AlternateBase", grey(247), grey(247)},
    {"NoRole", Black, Black},
    {"ToolTipBase", {255, 255, 220}, {255, 255, 220}},
    {"ToolTipText", Black, Black},
    {"PlaceholderText", {0, 0, 0, 128}, {0, 0, 0, 128}},
}};

} // namespace

std::span<const Picture> Pictures() {
    return PictureList;
}

// PictureKind::None has no entry in the list, so a search for it returns nullptr.
const Picture* FindPicture(PictureKind kind) {
    for (const Picture& picture : PictureList) {
        if (picture.Kind == kind)
            return &picture;
    }
    return nullptr;
}

std::span<const PaletteColour> LightPaletteColours() {
    return Palette;
}

} // namespace bitorama
