#pragma once
// Where the window opens and which scroll bars its client area needs: pure
// functions of the screen's work area, the window manager's frame and the
// design, so that every desktop can be tried in a table.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// Where the window opens: the designed frame position and client size when
// the frame fits into the work area; otherwise a client area as large as the
// design plus the scroll bars it then needs, no larger than the work area
// allows once the frame is added, and a frame moved as little as needed to
// lie inside it.
struct WindowPlacement {
    QPoint framePosition;
    QSize clientSize;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};
WindowPlacement PlaceWindow(const QRect& workArea, const QMargins& frame,
                            const WindowDesign& design);

} // namespace bitorama
