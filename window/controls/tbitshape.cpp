#include "tbitshape.h"

#include <QHash>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The circle of the given diameter, filled and outlined, drawn from the top
// left of its box: the 1 px outline lies on the circle's outermost pixels,
// so the circle covers exactly `diameter` pixels across.
void drawCircle(QPainter& painter, int diameter, const QColor& fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(0.5, 0.5, diameter - 1, diameter - 1));
}

// The solid colour that lies beneath the widget: the background of the
// nearest ancestor that fills its own. None where that is a picture, a
// gradient or drawn by a style sheet.
std::optional<QColor> solidBackgroundBeneath(const QWidget& widget) {
    for (const QWidget* w = widget.parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_StyleSheet))
            return std::nullopt;
        if (w->autoFillBackground()) {
            const QBrush brush = w->palette().brush(w->backgroundRole());
            if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255)
                return std::nullopt;
            return brush.color();
        }
    }
    return std::nullopt;
}

// A circle over a solid background, drawn once and copied from then on:
// the row shows 63 circles in two or three colours, and an antialiased
// circle costs far more to draw than to copy.
const QImage& circlePicture(int diameter, const QColor& fill, const QColor& background) {
    static QHash<QString, QImage> pictures;
    const QString key = QStringLiteral("%1 %2 %3")
                            .arg(diameter)
                            .arg(fill.rgba(), 0, 16)
                            .arg(background.rgba(), 0, 16);
    auto found = pictures.constFind(key);
    if (found != pictures.constEnd())
        return *found;
    QImage picture(diameter, diameter, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    drawCircle(painter, diameter, fill);
    painter.end();
    return *pictures.insert(key, picture);
}

bool wholePixelsOnly(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::trunc(transform.dx()) &&
           transform.dy() == std::trunc(transform.dy());
}

} // namespace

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
    const QRect circle = circleRect();
    if (!event->rect().intersects(circle))
        return;
    QPainter painter(this);
    // The copy has the very pixels the circle would get drawn here, as long
    // as it lands on whole pixels over the same solid colour; on a scaled
    // screen or another background the circle is drawn.
    const std::optional<QColor> background = solidBackgroundBeneath(*this);
    if (background && wholePixelsOnly(painter.deviceTransform())) {
        painter.drawImage(circle.topLeft(),
                          circlePicture(circle.width(), BrushColor_, *background));
        return;
    }
    painter.translate(circle.topLeft());
    drawCircle(painter, circle.width(), BrushColor_);
}
