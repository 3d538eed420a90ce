/*
 * Builds the two arrow buttons of TUpDown and turns their clicks into steps of +1 and -1. Position
 * and range are only stored; setPosition announces a changed value to assistive technology.
 * setArrowScale hands one scale to both buttons, which then draw the style's button without its
 * arrow and paint the arrow in a scaled painter. resizeEvent splits the control into two halves,
 * stacked or side by side according to its shape.
 */
#include "tupdown.h"

#include <QAccessible>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

// An arrow button whose arrow grows with the control: the style draws the
// button and, at a larger scale, its own arrow in a painter scaled by as
// much, so that it keeps its shape.
class TArrowButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    void setScale(double scale) {
        if (scale == Scale_)
            return;
        Scale_ = scale;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // At a scale of 1 or less the style paints the button unchanged.
        if (Scale_ <= 1.0) {
            QToolButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The arrow is removed so that the style draws only the button face.
        option.arrowType = Qt::NoArrow;
        option.features &= ~QStyleOptionToolButton::Arrow;
        painter.drawComplexControl(QStyle::CC_ToolButton, option);

        QStyleOption arrow;
        arrow.initFrom(this);
        // The arrow's rectangle is the button's size divided by the scale, so after scaling it
        // covers the whole button: 30x40 at scale 2 gives 15x20.
        const QSize small = (QSizeF(size()) / Scale_).toSize();
        arrow.rect = QRect(QPoint(0, 0), small);
        // The pressed shift is applied before scaling, so it grows with the scale too.
        if (isDown())
            arrow.rect.translate(
                style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(Scale_, Scale_);
        // Every arrow type other than Up draws the down arrow.
        style()->drawPrimitive(arrowType() == Qt::UpArrow ? QStyle::PE_IndicatorArrowUp
                                                          : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }

private:
    double Scale_ = 1.0;
};

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new TArrowButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), Up_(makeArrow(this, Qt::UpArrow, "UpButton")),
      Down_(makeArrow(this, Qt::DownArrow, "DownButton")) {
    setFocusPolicy(Qt::NoFocus);
    connect(Up_, &QToolButton::clicked, this, [this] { emit arrowClicked(+1); });
    connect(Down_, &QToolButton::clicked, this, [this] { emit arrowClicked(-1); });
}

void TUpDown::setPosition(int position) {
    // An unchanged position sends no accessibility event.
    if (position == Position_)
        return;
    Position_ = position;
    QAccessibleValueChangeEvent event(this, Position_);
    QAccessible::updateAccessibility(&event);
}

// Minimum and maximum are stored as given, with no check of their order.
void TUpDown::setRange(int minimum, int maximum) {
    Minimum_ = minimum;
    Maximum_ = maximum;
}

void TUpDown::setArrowScale(double scale) {
    // The cast holds because makeArrow always creates a TArrowButton.
    static_cast<TArrowButton*>(Up_)->setScale(scale);
    static_cast<TArrowButton*>(Down_)->setScale(scale);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    // Placed wider than tall, the arrows stand side by side, the lower
    // step on the left.
    if (width() > height()) {
        // An odd width gives the extra pixel to the up button: 21 wide makes Down 10 and Up 11.
        const int left = width() / 2;
        Down_->setGeometry(0, 0, left, height());
        Up_->setGeometry(left, 0, width() - left, height());
        return;
    }
    // Likewise an odd height goes to the down button: 21 high makes Up 10 and Down 11.
    const int upper = height() / 2;
    Up_->setGeometry(0, 0, width(), upper);
    Down_->setGeometry(0, upper, width(), height() - upper);
}
