#pragma once
// Where the window opens and which scroll bars its client area needs: pure
// functions of the screen's work area, the window manager's frame and the
// design, so that every desktop can be tried in a table.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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
};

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
// the frame fits into the work area; otherwise a client area as large as the
// design plus the scroll bars it then needs, no larger than the work area
// allows once the frame is added, and a frame moved as little as needed to
// lie inside it. Room and distance are reckoned in device pixels, so that on
// a scaled screen the frame lies whole inside too (at factor 1 they are the
// logical ones); the result is in logical pixels, the client area at
// framePosition plus the frame's top-left margins.
struct WindowPlacement {
    QPoint framePosition;
    QSize clientSize;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};
WindowPlacement PlaceWindow(const QRect& workArea, const QMargins& frame,
                            const WindowDesign& design, const ScreenScale& scale = {});

} // namespace bitorama
