#include "tupdown.h"

#include <QAccessible>
#include <QToolButton>

namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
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
    if (position == Position_)
        return;
    Position_ = position;
    QAccessibleValueChangeEvent event(this, Position_);
    QAccessible::updateAccessibility(&event);
}

void TUpDown::setRange(int minimum, int maximum) {
    Minimum_ = minimum;
    Maximum_ = maximum;
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int upper = height() / 2;
    Up_->setGeometry(0, 0, width(), upper);
    Down_->setGeometry(0, upper, width(), height() - upper);
}
