#include "tbitrow.h"

#include "accessibility.h"
#include "tbitshape.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int ColumnSpacing = 23;
constexpr int Leftmost = TBitRow::Count - 1;

int columnLeft(int position, int atZero) {
    return atZero - ColumnSpacing * position;
}

// A label exactly as large as its text: as wide as the glyphs advance, as
// high as the font's ascent and descent, each rounded up to whole pixels.
QLabel* makePowerLabel(QWidget* parent, const QString& name, int position, const QString& text,
                       QPoint topLeft, const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name.arg(position));
    label->setProperty("Tag", position);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    label->setPalette(palette);
    const QFontMetricsF metrics(font);
    label->setGeometry(topLeft.x(), topLeft.y(), qRound(metrics.horizontalAdvance(text)),
                       qCeil(metrics.ascent()) + qCeil(metrics.descent()));
    return label;
}

} // namespace

TBitRow::TBitRow(const QFont& base, const QFont& exponent, QWidget* parent)
    : QWidget(parent), Buttons_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("BitRow"));
    Buttons_->setExclusive(false);

    for (int n = 0; n < Count; ++n) {
        auto* shape = new TBitShape(this);
        shape->setObjectName(QStringLiteral("BitShape%1").arg(n));
        shape->setProperty("Tag", n);
        shape->setGeometry(columnLeft(n, 1473), 15, 13, 65);
        Shapes_[static_cast<std::size_t>(n)] = shape;
    }
    for (int n = 0; n < Count; ++n) {
        auto* button = new QPushButton(QString::number(n), this);
        button->setObjectName(QStringLiteral("BitButton%1").arg(n));
        button->setProperty("Tag", n);
        button->setGeometry(columnLeft(n, 1470), 70, 18, 25);
        button->setAutoDefault(true);
        button->setToolTip(bitorama::BitButtonToolTip(n));
        button->installEventFilter(this);
        Buttons_->addButton(button, n);
    }
    for (int n = 0; n < Count; ++n)
        makePowerLabel(this, QStringLiteral("BaseLabel%1"), n, QStringLiteral("2"),
                       {columnLeft(n, 1470), 110}, base);
    for (int n = 0; n < Count; ++n)
        makePowerLabel(this, QStringLiteral("ExponentLabel%1"), n, QString::number(n),
                       {columnLeft(n, 1477), 105}, exponent);

    // From the group box's origin down to the lowest label: the row takes
    // no clicks meant for the controls below it.
    setGeometry(0, 0, parent != nullptr ? parent->width() : columnLeft(0, 1491),
                childrenRect().bottom() + 1);

    connect(Buttons_, &QButtonGroup::idClicked, this, &TBitRow::bitClicked);
}

TBitShape* TBitRow::shape(int position) const {
    return Shapes_[static_cast<std::size_t>(position)];
}

QPushButton* TBitRow::button(int position) const {
    return static_cast<QPushButton*>(Buttons_->button(position));
}

void TBitRow::showState(int position, const QColor& fill, bool set) {
    shape(position)->setBrushColor(fill);
    shape(position)->setAccessibleName(bitorama::BitShapeAccessibleName(position, set));
    button(position)->setAccessibleName(bitorama::BitButtonAccessibleName(position, set));
}

bool TBitRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int position = Buttons_->id(qobject_cast<QAbstractButton*>(watched));
        if (position >= 0 && moveAlong(position, *static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Left and Right move the focus to the neighbouring column on screen (Left
// towards position 62), Home and End to the leftmost and the rightmost
// column; at either end the focus stays where it is. Up and Down keep it
// where it is: the row has nothing above or below a button. Returns whether
// the key was taken here.
bool TBitRow::moveAlong(int position, const QKeyEvent& key) {
    int target = position;
    switch (key.key()) {
    case Qt::Key_Left:
        target = std::min(position + 1, Leftmost);
        break;
    case Qt::Key_Right:
        target = std::max(position - 1, 0);
        break;
    case Qt::Key_Home:
        target = Leftmost;
        break;
    case Qt::Key_End:
        target = 0;
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // With Ctrl they step the divisor, which the window handles.
        return !key.modifiers().testFlag(Qt::ControlModifier);
    default:
        return false;
    }
    // Towards 62 is forward in the tab chain.
    button(target)->setFocus(target >= position ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
