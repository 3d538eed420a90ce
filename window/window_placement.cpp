/*
 * Computes where the window opens and which scroll bars it needs from plain sizes alone.
 * PlaceWindow keeps the design when its frame fits the work area. Otherwise it asks
 * NeededScrollBars which bars the room inside the frame needs, adds those bars to the design, caps
 * the result at that room, and moves the frame into the work area.
 */
#include "window_placement.h"

#include <algorithm>

namespace bitorama {

ScrollBarNeed NeededScrollBars(QSize client, QSize content, int statusBarHeight,
                               int scrollBarExtent) {
    const int width = client.width();
    const int height = client.height() - statusBarHeight;
    ScrollBarNeed need;
    need.horizontal = width < content.width();
    // A horizontal bar, once needed, takes height from the rows left for content.
    need.vertical = height - (need.horizontal ? scrollBarExtent : 0) < content.height();
    // A vertical bar takes width, which may call for the horizontal one.
    if (need.vertical && !need.horizontal)
        need.horizontal = width - scrollBarExtent < content.width();
    // Example: client 400x300, status bar 20, content 400x300, extent 16: height 280 needs the
    // vertical bar, width 384 then needs the horizontal one, so the viewport is 384x264.
    need.viewport = QSize(width - (need.vertical ? scrollBarExtent : 0),
                          height - (need.horizontal ? scrollBarExtent : 0));
    return need;
}

WindowPlacement PlaceWindow(const QRect& workArea, const QMargins& frame,
                            const WindowDesign& design) {
    const QSize designed = design.clientSize;
    if (workArea.contains(QRect(design.framePosition, designed.grownBy(frame))))
        return {design.framePosition, designed};

    // The largest client area whose frame fits, and the scroll bars it needs.
    const QSize room = workArea.size().shrunkBy(frame);
    const QSize content(designed.width(), designed.height() - design.statusBarHeight);
    const ScrollBarNeed need =
        NeededScrollBars(room, content, design.statusBarHeight, design.scrollBarExtent);
    // The design grows by each needed bar so its content stays whole, but never beyond the room
    // inside the frame.
    const QSize client = QSize(designed.width() + (need.vertical ? design.scrollBarExtent : 0),
                               designed.height() + (need.horizontal ? design.scrollBarExtent : 0))
                             .boundedTo(room);

    const QSize outer = client.grownBy(frame);
    const auto nearest = [](int designedAt, int first, int length, int extent) {
        // The max keeps the upper bound at least first, as std::clamp requires, so a frame wider
        // than the work area opens at its start. Example: work area from 0, width 1000, frame 600,
        // designed at 700: clamped to 400.
        return std::clamp(designedAt, first, first + std::max(0, length - extent));
    };
    return {
        QPoint(nearest(design.framePosition.x(), workArea.x(), workArea.width(), outer.width()),
               nearest(design.framePosition.y(), workArea.y(), workArea.height(), outer.height())),
        client};
}

} // namespace bitorama
