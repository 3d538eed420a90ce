#pragma once
// Tells when a frame of a top-level window is complete: every dirty widget
// painted into the backing store and the backing store flushed to the
// window system.
//
// Widgets paint at two places only: when the window is exposed (the first
// frame, and whenever the window system asks again) and on the UpdateRequest
// that update() posts to the top-level widget. Both handlers paint all dirty
// widgets and flush before they return, so the moment a handler returns
// having painted something is the moment its frame is complete. Installed as
// an application event filter, FrameWatch delivers these two events to their
// handler itself, counts the Paint events sent to widgets meanwhile, and then
// calls onFrame. Every other event passes through untouched.

#include <QObject>
#include <QSize>

#include <functional>

namespace bitorama::bench {

struct Frame {
    QSize windowSize;       // size of the window the frame belongs to
    int paintedWidgets = 0; // Paint events delivered to widgets for this frame
};

class FrameWatch : public QObject {
public:
    using Callback = std::function<void(const Frame&)>;

    explicit FrameWatch(Callback onFrame, QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Callback onFrame_;
    int depth_ = 0; // > 0 while a watched handler runs
    int painted_ = 0;
};

} // namespace bitorama::bench
