#pragma once
// Indicator of one bit position: the largest circle that fits the box,
// centred in it, filled with the position's colour and outlined in black.
// It is disabled and lets every mouse event through to what lies beneath.

#include <QColor>
#include <QWidget>

class TBitShape : public QWidget {
    Q_OBJECT

public:
    explicit TBitShape(QWidget* parent);

    QColor brushColor() const { return BrushColor_; }
    void setBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect circleRect() const; // the circle's box, in the widget's coordinates
    QColor BrushColor_{128, 128, 128};
};
