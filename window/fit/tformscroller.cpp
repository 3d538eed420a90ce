#include "tformscroller.h"

#include "tstatusbar.h"
#include "window_placement.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Room left around a control scrolled into view, where there is room.
constexpr int FocusMargin = 8;
// One step of an arrow or of the wheel: about a line of the layout.
constexpr int LineStep = 20;

QScrollBar* makeBar(Qt::Orientation orientation, QWidget* form, const char* name) {
    auto* bar = new QScrollBar(orientation, form);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setFocusPolicy(Qt::NoFocus); // the tab chain runs through the controls only
    bar->setSingleStep(LineStep);
    bar->hide();
    return bar;
}

// The scroll value that shows [start, start + length) in a page of the
// given size, moved as little as possible from `value`.
int valueShowing(int value, int start, int length, int page) {
    const int margin = std::clamp((page - length) / 2, 0, FocusMargin);
    if (start + length + margin > value + page)
        value = start + length + margin - page;
    if (start - margin < value)
        value = start - margin;
    return value;
}

} // namespace

TFormScroller::TFormScroller(QWidget* form, QWidget* content, QPoint origin, QSize contentSize,
                             TStatusBar* statusBar)
    : QObject(form), Form_(form), Content_(content), Origin_(origin), ContentSize_(contentSize),
      StatusBar_(statusBar), Horizontal_(makeBar(Qt::Horizontal, form, "HorizontalScrollBar")),
      Vertical_(makeBar(Qt::Vertical, form, "VerticalScrollBar")), Corner_(new QWidget(form)) {
    Corner_->setObjectName(QStringLiteral("ScrollBarCorner"));
    Corner_->hide();
    connect(Horizontal_, &QScrollBar::valueChanged, this, &TFormScroller::scrollContent);
    connect(Vertical_, &QScrollBar::valueChanged, this, &TFormScroller::scrollContent);
    // A window being closed or destroyed hands its focus around while its
    // controls go; only a shown window follows the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && Form_->isVisible() && Content_->isAncestorOf(now))
            ensureVisible(now);
    });
    Form_->installEventFilter(this);
    // A key that keeps the focus where it is changes no focus; each control
    // that can take the focus reports its keys.
    for (QWidget* control : Content_->findChildren<QWidget*>()) {
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
    }
}

void TFormScroller::setContent(QPoint origin, QSize contentSize) {
    Origin_ = origin;
    ContentSize_ = contentSize;
    layout();
}

void TFormScroller::layout() {
    const QSize client = Form_->size();
    const int barHeight = StatusBar_->height();
    const int extent = Form_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form_);
    const bitorama::ScrollBarNeed need =
        bitorama::NeededScrollBars(client, ContentSize_, barHeight, extent);
    Viewport_ = need.viewport;

    Horizontal_->setGeometry(0, Viewport_.height(), Viewport_.width(), extent);
    Horizontal_->setRange(0, std::max(0, ContentSize_.width() - Viewport_.width()));
    Horizontal_->setPageStep(Viewport_.width());
    Horizontal_->setVisible(need.horizontal);
    Vertical_->setGeometry(Viewport_.width(), 0, extent, Viewport_.height());
    Vertical_->setRange(0, std::max(0, ContentSize_.height() - Viewport_.height()));
    Vertical_->setPageStep(Viewport_.height());
    Vertical_->setVisible(need.vertical);
    Corner_->setGeometry(Viewport_.width(), Viewport_.height(), extent, extent);
    Corner_->setVisible(need.horizontal && need.vertical);
    // The status bar, the scroll bars and the corner lie over the content.
    for (QWidget* above : {static_cast<QWidget*>(StatusBar_), static_cast<QWidget*>(Horizontal_),
                           static_cast<QWidget*>(Vertical_), Corner_})
        above->raise();
    StatusBar_->setGeometry(0, client.height() - barHeight, client.width(), barHeight);
    scrollContent();
}

void TFormScroller::scrollContent() {
    Content_->move(Origin_ - QPoint(Horizontal_->value(), Vertical_->value()));
    StatusBar_->setScrollOffset(Horizontal_->value());
}

QRect TFormScroller::areaOf(const QWidget* widget) const {
    return {widget->mapTo(Content_, QPoint(0, 0)) + Origin_, widget->size()};
}

void TFormScroller::ensureVisible(const QWidget* widget) {
    show(areaOf(widget));
}

void TFormScroller::ensureVisible(const QList<const QWidget*>& widgets) {
    QRect area;
    for (const QWidget* widget : widgets) {
        const QRect together = area.united(areaOf(widget));
        if (area.isNull() ||
            (together.width() <= Viewport_.width() && together.height() <= Viewport_.height()))
            area = together;
    }
    if (!area.isNull())
        show(area);
}

void TFormScroller::show(QRect area) {
    Horizontal_->setValue(
        valueShowing(Horizontal_->value(), area.x(), area.width(), Viewport_.width()));
    Vertical_->setValue(
        valueShowing(Vertical_->value(), area.y(), area.height(), Viewport_.height()));
}

// A wheel turned over the client area and taken by no control scrolls it:
// vertically where it can, otherwise sideways.
bool TFormScroller::eventFilter(QObject* watched, QEvent* event) {
    // Once the key has done its work, the focused control is shown.
    if (watched != Form_ && event->type() == QEvent::KeyPress) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                QWidget* focus = QApplication::focusWidget();
                if (focus != nullptr && Form_->isVisible() && Content_->isAncestorOf(focus))
                    ensureVisible(focus);
            },
            Qt::QueuedConnection);
        return false;
    }
    // With Ctrl the wheel zooms, which the form does itself.
    if (watched == Form_ && event->type() == QEvent::Wheel &&
        !static_cast<QWheelEvent*>(event)->modifiers().testFlag(Qt::ControlModifier)) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const bool sideways = wheel->angleDelta().x() != 0 || !Vertical_->isVisible();
        QScrollBar* bar = sideways ? Horizontal_ : Vertical_;
        if (bar->isVisible()) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
