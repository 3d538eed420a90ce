#pragma once
// Indicator of one bit position: the largest circle that fits its box,
// centred in it, filled with the position's colour and outlined in black.
// The bit row paints its 63 indicators, as it paints the power labels; each
// is still an object of its own, a child of the row with its box, colour,
// tag and name, which assistive technology sees as a disabled graphic.
// Being no widget, it takes no mouse event and no focus.

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

class TBitShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Tag READ tag CONSTANT)

public:
    // box: in the row's coordinates.
    TBitShape(int tag, const QRect& box, QWidget* row);

    int tag() const { return Tag_; }
    // The row that paints the indicator, and its box there.
    QWidget* parentWidget() const;
    QRect geometry() const { return Box_; }
    // A new box, when the row is arranged anew; the row repaints itself.
    void setGeometry(const QRect& box) { Box_ = box; }

    QColor brushColor() const { return BrushColor_; }
    void setBrushColor(const QColor& colour);

    // What assistive technology announces; a change is announced.
    QString accessibleName() const { return AccessibleName_; }
    void setAccessibleName(const QString& name);

    // The circle's box, in the row's coordinates.
    QRect circleRect() const;
    // Draws the circle with the row's painter.
    void paint(QPainter& painter) const;

private:
    int Tag_;
    QRect Box_;
    QColor BrushColor_{128, 128, 128};
    QString AccessibleName_;
};
