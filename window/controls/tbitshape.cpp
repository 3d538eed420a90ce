#include "tbitshape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

TBitShape::TBitShape(QWidget* parent) : QWidget(parent) {
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TBitShape::setBrushColor(const QColor& colour) {
    if (colour == BrushColor_)
        return;
    BrushColor_ = colour;
    // Only the circle changes: the bit button that overlaps the box's lower
    // edge need not repaint.
    update(circleRect());
}

QRect TBitShape::circleRect() const {
    const int diameter = std::min(width(), height());
    return {(width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter};
}

void TBitShape::paintEvent(QPaintEvent* event) {
    // Repaints of what overlaps the box (the bit button) often miss the circle.
    if (!event->rect().intersects(circleRect()))
        return;
    const int diameter = std::min(width(), height());
    // The 1 px outline lies on the circle's outermost pixels, so the circle
    // covers exactly `diameter` pixels across.
    const QRectF circle((width() - diameter) / 2 + 0.5, (height() - diameter) / 2 + 0.5,
                        diameter - 1, diameter - 1);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(BrushColor_);
    painter.drawEllipse(circle);
}
