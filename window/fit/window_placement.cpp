#include "window_placement.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

namespace bitorama {

ScrollBarNeed NeededScrollBars(QSize client, QSize content, int statusBarHeight,
                               int scrollBarExtent) {
    const int width = client.width();
    const int height = client.height() - statusBarHeight;
    ScrollBarNeed need;
    need.horizontal = width < content.width();
    need.vertical = height - (need.horizontal ? scrollBarExtent : 0) < content.height();
    // A vertical bar takes width, which may call for the horizontal one.
    if (need.vertical && !need.horizontal)
        need.horizontal = width - scrollBarExtent < content.width();
    need.viewport = QSize(width - (need.vertical ? scrollBarExtent : 0),
                          height - (need.horizontal ? scrollBarExtent : 0));
    return need;
}

namespace {

// Qt's rounding of qreal to int: halves away from zero.
int rounded(double value) {
    return value >= 0.0 ? int(value + 0.5) : int(value - 0.5);
}

// The device pixels of a logical coordinate or length that Qt reported as
// `logical`: Qt rounds n / factor to `logical` for n from `fewest` to `most`.
// (The small allowance keeps a product that should be whole from rounding
// the wrong way.)
constexpr double Allowance = 1e-9;
int fewestDevicePixels(int logical, double factor) {
    return int(std::ceil((logical - 0.5) * factor - Allowance));
}
int mostDevicePixels(int logical, double factor) {
    return int(std::ceil((logical + 0.5) * factor - Allowance)) - 1;
}

// One direction of the screen in device pixels, counted from the screen's
// origin: the work area's first pixel and its end at their tightest, and the
// frame before and after the client area at its widest.
struct Axis {
    double factor;
    int first;
    int end;
    int before;
    int after;

    Axis(int areaStart, int areaLength, int frameBefore, int frameAfter, bool framed,
         double scaleFactor)
        : factor(scaleFactor) {
        // Qt keeps the screen's top-left corner in device pixels; an edge of
        // the work area inside the screen is rounded.
        first = areaStart == 0 ? 0 : mostDevicePixels(areaStart, factor);
        end = (areaStart == 0 ? 0 : fewestDevicePixels(areaStart, factor)) +
              fewestDevicePixels(areaLength, factor);
        before = framed ? mostDevicePixels(frameBefore, factor) : 0;
        after = framed ? mostDevicePixels(frameAfter, factor) : 0;
    }

    int device(int logical) const { return rounded(logical * factor); }

    bool holds(int start, int length) const {
        return device(start) - before >= first && device(start) + device(length) + after <= end;
    }
    // The first logical start whose frame begins inside the work area.
    int leastStart() const {
        int start = int(std::floor((first + before) / factor)) - 1;
        while (device(start) < first + before)
            ++start;
        return start;
    }
    // The last logical start at which a client of this length still ends,
    // frame included, inside the work area.
    int mostStart(int length) const {
        int start = int(std::ceil((end - after - device(length)) / factor)) + 1;
        while (device(start) + device(length) + after > end)
            --start;
        return start;
    }
    // The longest client that fits with its frame.
    int room() const {
        const int pixels = end - after - device(leastStart());
        int length = std::max(0, int(std::floor(pixels / factor)) + 1);
        while (length > 0 && device(length) > pixels)
            --length;
        return length;
    }
};

struct Axes {
    Axis x;
    Axis y;
};

Axes axesOf(const QRect& workArea, const QMargins& frame, const ScreenScale& scale) {
    const QPoint area = workArea.topLeft() - scale.origin;
    const bool framed = !frame.isNull();
    return {Axis(area.x(), workArea.width(), frame.left(), frame.right(), framed, scale.factor),
            Axis(area.y(), workArea.height(), frame.top(), frame.bottom(), framed, scale.factor)};
}

} // namespace

ScreenScale ScaleOf(const QScreen& screen) {
    return {screen.devicePixelRatio(), screen.geometry().topLeft()};
}

QSize ClientRoom(const QRect& workArea, const QMargins& frame, const ScreenScale& scale) {
    const Axes axes = axesOf(workArea, frame, scale);
    return {axes.x.room(), axes.y.room()};
}

bool FrameInside(const QRect& workArea, const QMargins& frame, const QRect& client,
                 const ScreenScale& scale) {
    const Axes axes = axesOf(workArea, frame, scale);
    const QPoint start = client.topLeft() - scale.origin;
    return axes.x.holds(start.x(), client.width()) && axes.y.holds(start.y(), client.height());
}

QPoint MiddleOf(const QRect& rect) {
    return {rect.x() + rect.width() / 2, rect.y() + rect.height() / 2};
}

WindowPlacement PlaceWindow(const QRect& workArea, const QMargins& frame,
                            const WindowDesign& design, const ScreenScale& scale) {
    const QSize designed = design.clientSize;
    const QPoint frameTopLeft(frame.left(), frame.top());
    if (!design.centre &&
        FrameInside(workArea, frame, QRect(design.framePosition + frameTopLeft, designed), scale))
        return {design.framePosition, designed};

    // The largest client area whose frame fits, and the scroll bars it needs.
    const Axes axes = axesOf(workArea, frame, scale);
    const QSize room = ClientRoom(workArea, frame, scale);
    const QSize content(designed.width(), designed.height() - design.statusBarHeight);
    const ScrollBarNeed need =
        NeededScrollBars(room, content, design.statusBarHeight, design.scrollBarExtent);
    const QSize client = QSize(designed.width() + (need.vertical ? design.scrollBarExtent : 0),
                               designed.height() + (need.horizontal ? design.scrollBarExtent : 0))
                             .boundedTo(room);

    // The client area as near its designed place, or its frame as near the
    // centre, as the frame allows.
    QPoint wanted = design.framePosition;
    if (design.centre) {
        const QSize framed = client.grownBy(frame);
        wanted = *design.centre - QPoint(framed.width() / 2, framed.height() / 2);
    }
    const QPoint designedStart = wanted + frameTopLeft - scale.origin;
    const auto nearest = [](const Axis& axis, int designedAt, int length) {
        const int least = axis.leastStart();
        return std::clamp(designedAt, least, std::max(least, axis.mostStart(length)));
    };
    const QPoint start(nearest(axes.x, designedStart.x(), client.width()),
                       nearest(axes.y, designedStart.y(), client.height()));
    return {start + scale.origin - frameTopLeft, client};
}

bool PlaceAgainOnResize(QSize client, QSize arrangedClient, QSize room) {
    return client.width() > room.width() || client.height() > room.height() ||
           arrangedClient.width() > room.width();
}

OpeningWatch::Step OpeningWatch::look(bool frameKnown, bool frameInside) {
    Step step;
    if (!frameInside) {
        step.placeAgain = true;
        Settled_ = 0;
    } else if (frameKnown) {
        ++Settled_;
    }
    step.done = Settled_ >= SettledLooks || ++Looks_ >= OpeningLooks;
    return step;
}

} // namespace bitorama
