#pragma once
// Where the controls of the form description stand on a given screen.
//
// There are two arrangements of the same controls, with the same names,
// captions, tab chain and behaviour. The described one is the form as drawn,
// 1533 × 469 pixels, and is used wherever the available area holds it. The
// compact one places the controls for a smaller area, from a phone 320
// pixels wide to a laptop: the number band (total, last power, hexadecimal
// value, number word) at the top of "Eingabe-Komplex", the bit row below it
// in rows of 8, 16 or 32 columns with a gap after every 4 bits, so that each
// hexadecimal digit stands above its 4 bits, then the divisibility checks
// and the run buttons (the divisor's arrows side by side: a selector
// placed wider than tall has its arrows across, "verringern" on the left),
// and the status bar's panels wrapping onto as many
// lines as they need. Its texts are at least 12 pixels high, its bit buttons
// at least 24 × 24 and 44 × 44 wherever the width allows, and its coloured
// texts are darkened, in their own hue, to a contrast of 4.5 : 1 against the
// button face.
//
// An arrangement is plain data in logical pixels, free of any toolkit; the
// desktop window and the web page both place their controls from it. Text
// widths are estimated from the faces' metrics (exact for the monospaced
// face, generous for the others), and a text that may need more than one
// line in the compact arrangement is marked to wrap inside its rectangle.

#include "form/form_description.h"
#include "register/display.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace bitorama {

struct Size {
    int Width = 0;
    int Height = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

enum class ArrangementKind { Described, Compact };

// One named control of the form description, placed.
struct PlacedControl {
    const Control* Source = nullptr; // the control's row in FormControls()
    Rect Geometry{};                 // in the parent's client area, as Control::Geometry
    Face TextFace{};
    std::optional<Rgb> TextColour{};
    // The text wraps inside Geometry's width; Geometry's height holds the
    // most lines any text of the control needs there.
    bool Wraps = false;
};

// One column of the bit row, placed: rectangles in GroupBox1's client area.
struct PlacedBit {
    int Position = 0;
    Rect Indicator{}; // the circle is the largest that fits, centred
    Rect Button{};
    Point Base{};     // top-left of the "2"
    Point Exponent{}; // top-left of the raised position
};

struct Arrangement {
    ArrangementKind Kind = ArrangementKind::Described;
    Size ClientSize{}; // the window's client area: the controls and the status bar
    // Every control of FormControls(), in its order, the window itself first.
    std::vector<PlacedControl> Controls;
    std::array<PlacedBit, BitCount> Bits{};
    int BitColumnsPerRow = BitCount; // the described row is one line
    Face ButtonFace = WindowFace;    // the bit buttons' captions
    Face BaseFace = bitorama::BaseFace;
    Face ExponentFace = bitorama::ExponentFace;
    Rgb PowerLabelColour = bitorama::PowerLabelColour;
    // The status bar's panels in its client area; the described bar is one
    // line whose last panel takes the rest of the bar.
    std::array<Rect, StatusPanelCount> StatusPanels{};
    // The band of GroupBox1 holding the total, the last power, the
    // hexadecimal value and the number word, in GroupBox1's client area: a
    // front end that scrolls keeps it in view.
    Rect NumberBand{};

    const PlacedControl* find(std::string_view name) const;
    // The control's rectangle in the window's client area.
    Rect windowRect(std::string_view name) const;
};

// The background the texts stand on: the light look's button face.
inline constexpr Rgb ButtonFaceColour{239, 239, 239};

// WCAG contrast ratio of two colours (1 ... 21).
double ContrastRatio(Rgb a, Rgb b);
// The colour in its own hue, darkened just enough to reach a contrast of
// 4.5 : 1 against the button face; a colour that reaches it already is kept.
Rgb ReadableTextColour(Rgb colour);

// The smallest text in the compact arrangement, and its bit buttons.
inline constexpr int CompactMinimumTextPixels = 12;
inline constexpr int CompactMinimumButtonSide = 24;
inline constexpr int CompactComfortableButtonSide = 44;
// From this width on, every target the compact arrangement places (the bit
// buttons where their size is not traded for the height, the divisor's
// arrows, the run buttons) is at least CompactComfortableButtonSide on
// each side; below it, at least CompactMinimumButtonSide.
inline constexpr int CompactComfortableWidth = 400;
// The narrowest client area the compact arrangement is laid out for; a
// narrower one gets this width and scrolls.
inline constexpr int CompactMinimumWidth = 320;

// The form as drawn.
const Arrangement& DescribedArrangement();

// What the compact arrangement does where no row count fits the height: a
// page that scrolls anyway keeps the largest bit buttons; a window, whose
// scroll bars are a last resort, takes the least tall rows.
enum class WhenTooTall { LargestButtons, LeastTall };

// How the learner points. A finger needs the comfortable bit buttons more
// than the form needs to fit the height: with a coarse pointer the compact
// arrangement takes the largest buttons whatever the height, and a page
// scrolls under its number band; with a mouse a form that fits comes first.
enum class Pointer { Fine, Coarse };

// The compact arrangement for a client area of the given width, and of the
// given height where it is positive (and the pointer is fine): the bit row in 8, 16 or 32 columns,
// whichever of those that fit the height gives the largest bit buttons (the
// more columns, and so the lower form, where they are alike); where none
// fits, as `tooTall` says, and where no height is given, the one with the
// largest buttons. Its width is the available width (at least
// CompactMinimumWidth).
Arrangement CompactArrangement(Size available, WhenTooTall tooTall = WhenTooTall::LargestButtons,
                               Pointer pointer = Pointer::Fine);

// Whether the described arrangement fits a client area of this size.
bool DescribedArrangementFits(Size available);

// The arrangement for a client area of the given size at a zoom in percent:
// the described one where it fits the area the zoom leaves the unscaled
// form, the compact one otherwise (where none fits the height, as `tooTall`
// says); taller than that area, it scrolls, and the vertical scroll bar of
// `scrollBarExtent` pixels takes its width from the area, so that nothing
// scrolls sideways. Scaled by the zoom.
Arrangement ChooseArrangement(Size available, int zoom = 100, int scrollBarExtent = 0,
                              WhenTooTall tooTall = WhenTooTall::LargestButtons,
                              Pointer pointer = Pointer::Fine);

// The arrangement with every rectangle, point and face scaled by
// percent / 100, for zooming the whole form.
Arrangement ScaledArrangement(const Arrangement& arrangement, int percent);

} // namespace bitorama
