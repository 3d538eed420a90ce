#include "tbitshape.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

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

// The solid colour the widget paints on: the background of the widget
// itself or of the nearest ancestor that fills its own (a window always
// does). None where that is a picture, a gradient or drawn by a style
// sheet.
std::optional<QColor> solidBackground(const QWidget& widget) {
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_StyleSheet))
            return std::nullopt;
        if (w->autoFillBackground() || w->isWindow()) {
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
    static std::map<std::tuple<int, QRgb, QRgb>, QImage> pictures;
    const auto key = std::make_tuple(diameter, fill.rgba(), background.rgba());
    auto found = pictures.find(key);
    if (found != pictures.end())
        return found->second;
    QImage picture(diameter, diameter, QImage::Format_RGB32);
    picture.fill(background);
    QPainter painter(&picture);
    drawCircle(painter, diameter, fill);
    painter.end();
    return pictures.emplace(key, picture).first->second;
}

bool wholePixelsOnly(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::trunc(transform.dx()) &&
           transform.dy() == std::trunc(transform.dy());
}

} // namespace

TBitShape::TBitShape(int tag, const QRect& box, QWidget* row)
    : QObject(row), Tag_(tag), Box_(box) {}

QWidget* TBitShape::parentWidget() const {
    return static_cast<QWidget*>(parent());
}

void TBitShape::setBrushColor(const QColor& colour) {
    if (colour == BrushColor_)
        return;
    BrushColor_ = colour;
    parentWidget()->update(circleRect());
}

void TBitShape::setAccessibleName(const QString& name) {
    if (name == AccessibleName_)
        return;
    AccessibleName_ = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QRect TBitShape::circleRect() const {
    const int diameter = std::min(Box_.width(), Box_.height());
    return {Box_.left() + (Box_.width() - diameter) / 2,
            Box_.top() + (Box_.height() - diameter) / 2, diameter, diameter};
}

void TBitShape::paint(QPainter& painter) const {
    const QRect circle = circleRect();
    // The copy has the very pixels the circle would get drawn here, as long
    // as it lands on whole pixels over the same solid colour; on a scaled
    // screen or another background the circle is drawn.
    const std::optional<QColor> background = solidBackground(*parentWidget());
    if (background && wholePixelsOnly(painter.deviceTransform())) {
        painter.drawImage(circle.topLeft(),
                          circlePicture(circle.width(), BrushColor_, *background));
        return;
    }
    painter.save();
    painter.translate(circle.topLeft());
    drawCircle(painter, circle.width(), BrushColor_);
    painter.restore();
}
