#include "frame_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace bitorama::bench {

FrameWatch::FrameWatch(Callback onFrame, QObject* parent)
    : QObject(parent), onFrame_(std::move(onFrame)) {}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint) {
        if (depth_ > 0 && watched->isWidgetType())
            ++painted_;
        return false;
    }
    // A nested Expose or UpdateRequest (repaint() inside a paint) belongs to
    // the frame already being watched.
    if ((type != QEvent::Expose && type != QEvent::UpdateRequest) || depth_ > 0)
        return false;

    QSize size;
    if (watched->isWindowType()) {
        size = static_cast<QWindow*>(watched)->size();
    } else if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        size = static_cast<QWidget*>(watched)->size();
    } else {
        return false;
    }

    ++depth_;
    painted_ = 0;
    // The handler the event was on its way to; it paints and flushes before
    // it returns. The event object is the original, so acceptance is kept.
    static_cast<QObject*>(watched)->event(event);
    --depth_;
    if (painted_ > 0)
        onFrame_(Frame{size, painted_});
    return true; // delivered above
}

} // namespace bitorama::bench
