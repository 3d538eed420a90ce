#pragma once
// The main window's design as data, free of any toolkit: every named control
// with its kind, parent, rectangle, face, colour, caption, accessible name
// and place in the tab chain; the status bar's panels; and the generated bit
// row, one column per bit position. The desktop window builds its widgets
// from this description, and so can any other front end; what the controls
// show while the program runs is the Display's (register/display.h).
//
// Rectangles are in pixels in the client area of the control's parent.
// Faces stand in for the Windows faces the layout was drawn with and have
// the same character widths: "Liberation Serif" for Times New Roman,
// "Liberation Mono" for Courier New, "Liberation Sans" for MS Sans Serif.
// Heights are character heights in pixels, independent of the screen's
// resolution.

#include "register/display.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bitorama {

enum class ControlKind {
    Form,          // the window itself; its rectangle is the client area
    Panel,         // raised bevel of 1 pixel
    GroupBox,      // etched frame with the caption as title
    StaticText,    // fixed place and size; keeps its caption
    FittedLabel,   // grows with its text; the rectangle is its size for the caption
    DisabledEdit,  // shows a value, takes no input, drawn in the normal text colour
    PictureButton, // push button with a picture of its PictureKind beside the caption
    UpDown,        // two stacked arrows, no field of their own
    StatusBar,     // panels of StatusPanelWidths, along the parent's bottom edge
};

// The stock picture of a picture button.
enum class PictureKind { None, OK, Retry, All, Close };

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Face {
    std::string_view Family{};
    int PixelSize = 0;
    bool Bold = false;
    bool Italic = false;
    friend constexpr bool operator==(const Face&, const Face&) = default;
};

inline constexpr std::string_view SerifFamily = "Liberation Serif"; // for Times New Roman
inline constexpr std::string_view MonoFamily = "Liberation Mono";   // for Courier New
inline constexpr std::string_view SansFamily = "Liberation Sans";   // for MS Sans Serif

// The window's default face; controls without a face of their own show it.
inline constexpr Face WindowFace{SansFamily, 11};
// The status bar's face, standing for the desktop's small sans face: at
// 11 px the longest total, "9.223.372.036.854.775.807", fits its panel.
inline constexpr Face StatusBarFace{SansFamily, 11};

// The tab chain: the 63 bit buttons from position 0 take places 0 ... 62,
// the run buttons follow. NoTabPlace marks a control that takes no focus.
inline constexpr int NoTabPlace = -1;

struct Control {
    std::string_view Name{}; // as the window's field and object name
    ControlKind Kind = ControlKind::StaticText;
    std::string_view Parent{}; // empty for the window itself
    Rect Geometry{};
    Face TextFace = WindowFace;
    std::optional<Rgb> TextColour{}; // none: the system's window-text colour
    // The caption as designed, "&" before the accelerator's letter; for a
    // fitted label or an edit the text it shows at start, for the window
    // its title.
    std::string_view Caption{};
    std::string_view AccessibleName{}; // empty: the toolkit's own (caption or none)
    int TabPlace = NoTabPlace;
    PictureKind Picture = PictureKind::None;
    std::string_view Buddy{};       // the control a static text names, if any
    std::string_view ClickAction{}; // the handler a click runs, if any
    bool VisibleAtStart = true;
    bool EnabledAtStart = true;
};

// Every named control of the window, parents before their children, in the
// order the window creates them. The first row is the window itself.
std::span<const Control> FormControls();

// The row of the named control, or nullptr.
const Control* FindControl(std::string_view name);

// Where the outer edge of the window frame opens on a screen that holds it.
inline constexpr Point DesignedFramePosition{70, 233};

// The up-down's arrows, for assistive technology.
inline constexpr std::string_view UpArrowAccessibleName = "Teiler erhöhen";
inline constexpr std::string_view DownArrowAccessibleName = "Teiler verringern";

// StatusBar1: panel widths from the left. The last panel always takes the
// rest of the bar; its entry is its width at design time.
inline constexpr int StatusBarHeight = 19;
inline constexpr std::array<int, StatusPanelCount> StatusPanelWidths = {
    150, 150, 150, 150, 60, 50, 60, 50, 60, 50, 60, 50, 65, 50, 60, 50, 60, 50, 50};

// One column of the generated bit row inside GroupBox1, from top to bottom:
// the position's indicator, its bit button, a red "2" and the position
// raised beside it. Rectangles and points are in GroupBox1's client area.
// The two labels are exactly as large as their texts in their faces, so
// only their top-left corners are given.
struct BitColumn {
    int Position = 0; // 0 ... 62; also the tag of every control of the column
    Rect Indicator;   // circle, the largest that fits, filled with the state
    Rect Button;      // caption: the position in plain decimal
    Point Base;       // top-left of the "2"
    Point Exponent;   // top-left of the raised position
    int TabPlace = NoTabPlace;
    std::string IndicatorName; // "BitShape5"
    std::string ButtonName;    // "BitButton5"
    std::string BaseName;      // "BaseLabel5"
    std::string ExponentName;  // "ExponentLabel5"
    std::string Caption;       // "5": the button's and the exponent's text
};

// Columns are BitColumnSpacing pixels apart, position 0 on the right.
inline constexpr int BitColumnSpacing = 23;
inline constexpr std::string_view BaseText = "2";
inline constexpr Face BaseFace{SansFamily, 13};    // 10 pt at 96 dpi
inline constexpr Face ExponentFace{SansFamily, 5}; // 4 pt at 96 dpi
inline constexpr Rgb PowerLabelColour{255, 0, 0};
inline constexpr std::string_view BitRowParent = "GroupBox1";

// The column of one position (0 ... 62).
BitColumn MakeBitColumn(int position);

// All 63 columns, position 0 first.
std::array<BitColumn, BitCount> BitColumns();

} // namespace bitorama
