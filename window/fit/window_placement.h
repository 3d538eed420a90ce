#pragma once
// Where the window opens and which scroll bars its client area needs: pure
// functions of the screen's work area, the window manager's frame and the
// design, so that every desktop can be tried in a table.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;

namespace bitorama {

// Which scroll bars a client area of the given size needs to show a
// content area of the given size above a status bar of the given height
// (the status bar stays visible along the bottom edge), and the visible part
// of the content area that remains.
struct ScrollBarNeed {
    bool horizontal = false;
    bool vertical = false;
    QSize viewport;
};
ScrollBarNeed NeededScrollBars(QSize client, QSize content, int statusBarHeight,
                               int scrollBarExtent);

// The window as drawn: where the outer edge of its frame opens, its client
// area (the status bar along its bottom included), and the extent of the
// scroll bars it gets where it has to scroll.
struct WindowDesign {
    QPoint framePosition;
    QSize clientSize;
    int statusBarHeight = 0;
    int scrollBarExtent = 0;
    // Where given, the window stands with its frame centred on this point
    // (as nearly as the work area allows) instead of at or near
    // framePosition: a window in another arrangement or zoom than the
    // designed one has no designed place, and opens in the middle of the
    // work area or keeps its middle where it is when it grows or shrinks.
    std::optional<QPoint> centre;
};

// The point a window's frame is centred on: the middle of the rectangle,
// rounded towards its top-left, as PlaceWindow centres a frame on it.
QPoint MiddleOf(const QRect& rect);

// How the screen's logical pixels meet its device pixels: Qt multiplies a
// window's logical geometry by `factor` about the screen's top-left corner
// `origin` and rounds to whole device pixels, and it reports device lengths
// (work area, frame margins) divided by `factor`, rounded to whole logical
// pixels. A frame of 1 device pixel at factor 2 is reported as 1 logical
// pixel, one of 5 at factor 1.5 as 3: the device pixels a logical value
// stands for are known only within such a rounding, and a frame counted in
// logical pixels may reach past the screen's edge by a pixel or more.
struct ScreenScale {
    double factor = 1.0;
    QPoint origin;
};

// The scale of a screen as Qt maps it.
ScreenScale ScaleOf(const QScreen& screen);

// The largest client area whose frame fits into the work area, reckoned in
// device pixels as PlaceWindow does.
QSize ClientRoom(const QRect& workArea, const QMargins& frame, const ScreenScale& scale = {});

// Whether the window manager's frame around a client area (geometry and
// margins as Qt reports them) lies whole inside the work area in device
// pixels, however Qt's rounding came about. A null frame is no frame.
bool FrameInside(const QRect& workArea, const QMargins& frame, const QRect& client,
                 const ScreenScale& scale = {});

// Where the window opens: the designed frame position and client size when
// the frame fits into the work area and no centre is given; otherwise a client area as large as the
// design plus the scroll bars it then needs, no larger than the work area
// allows once the frame is added, and a frame moved as little as needed to
// lie inside it (or as near the given centre as it may). Room and distance are reckoned in device
// pixels, so that on a scaled screen the frame lies whole inside too (at factor 1 they are the
// logical ones); the result is in logical pixels, the client area at
// framePosition plus the frame's top-left margins.
struct WindowPlacement {
    QPoint framePosition;
    QSize clientSize;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};
WindowPlacement PlaceWindow(const QRect& workArea, const QMargins& frame,
                            const WindowDesign& design, const ScreenScale& scale = {});

// Whether a window that has been placed must be placed again on a resize:
// its client area is larger than the room its frame, once known, leaves in
// the work area, or its controls are arranged for a wider one.
bool PlaceAgainOnResize(QSize client, QSize arrangedClient, QSize room);

// The watch over a window while it opens: the window manager frames and
// places it in its own time, may report its frame only after the window
// was placed, with no move to tell of it, or answer the placement with a
// geometry of its own. Each look tells whether the frame is known and lies
// inside the work area; the window is placed again whenever it does not,
// and the watch ends once a known frame has stayed inside for
// SettledLooks looks in a row, or after OpeningLooks looks.
class OpeningWatch {
public:
    static constexpr int SettledLooks = 10;
    static constexpr int OpeningLooks = 200;
    struct Step {
        bool placeAgain = false;
        bool done = false;
        friend bool operator==(const Step&, const Step&) = default;
    };
    Step look(bool frameKnown, bool frameInside);

private:
    int Looks_ = 0;
    int Settled_ = 0;
};

} // namespace bitorama
