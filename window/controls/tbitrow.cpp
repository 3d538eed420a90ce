/*
 * Builds the bit row of 63 columns, each with an indicator shape, a bit button and two painted
 * power labels. The constructor creates all indicators before any button and places them at the
 * description's coordinates. placeColumns later moves them for another arrangement, shifting the
 * row to the highest column. Clicks reach bitClicked through a button group keyed by position. The
 * row itself paints the circles, the frames of changed positions and the labels, limited to the
 * damaged region.
 */
#include "tbitrow.h"

#include "accessibility.h"
#include "form_qt.h"
#include "tbitshape.h"

#include "form/form_description.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

TBitRow::TBitRow(const QFont& base, const QFont& exponent, QWidget* parent)
    : QWidget(parent), Buttons_(new QButtonGroup(this)), BaseFont_(base), ExponentFont_(exponent),
      LabelColour_(bitorama::ColourOf(bitorama::PowerLabelColour)) {
    bitorama::InstallAccessibleControls(); // before the first shape, and for the row itself
    setObjectName(QStringLiteral("BitRow"));
    // The group only maps each button to its position for idClicked and button(position). Being
    // non-exclusive, it imposes no single-checked rule.
    Buttons_->setExclusive(false);

    const auto columns = bitorama::BitColumns();
    // Shapes are stored by Position, not by loop order, so each Position must lie in 0 ... 62.
    for (const bitorama::BitColumn& column : columns) {
        auto* shape = new TBitShape(column.Position, bitorama::RectOf(column.Indicator), this);
        shape->setObjectName(QString::fromStdString(column.IndicatorName));
        Shapes_[static_cast<std::size_t>(column.Position)] = shape;
    }
    // A separate loop, so all 63 indicators exist before the first button is created.
    for (const bitorama::BitColumn& column : columns) {
        auto* button = new QPushButton(QString::fromStdString(column.Caption), this);
        button->setObjectName(QString::fromStdString(column.ButtonName));
        button->setProperty("Tag", column.Position);
        button->setGeometry(bitorama::RectOf(column.Button));
        button->setAutoDefault(true);
        Buttons_->addButton(button, column.Position);
    }
    const QString baseText = bitorama::TextOf(bitorama::BaseText);
    // Every base shows the same text, so one extent serves all. Each exponent is measured from its
    // own caption.
    const QSize baseExtent = bitorama::TextExtent(base, baseText);
    int bottom = 0;
    for (const bitorama::BitColumn& column : columns) {
        const auto n = static_cast<std::size_t>(column.Position);
        PowerLabels_[n] = QRect(bitorama::PointOf(column.Base), baseExtent);
        PowerLabels_[Count + n] =
            QRect(bitorama::PointOf(column.Exponent),
                  bitorama::TextExtent(exponent, QString::fromStdString(column.Caption)));
        // Top + Height - 1 is the last pixel row, matching QRect::bottom, so bottom + 1 is the
        // row's height.
        bottom = std::max({bottom, PowerLabels_[n].bottom(), PowerLabels_[Count + n].bottom(),
                           column.Button.Top + column.Button.Height - 1,
                           column.Indicator.Top + column.Indicator.Height - 1});
    }

    // From the group box's origin down to the lowest label: the row takes
    // no clicks meant for the controls below it.
    setGeometry(0, 0, parent != nullptr ? parent->width() : PowerLabels_[Count].right() + 1,
                bottom + 1);

    // idClicked carries the id the button was added with, which is the column's Position.
    connect(Buttons_, &QButtonGroup::idClicked, this, &TBitRow::bitClicked);
}

TBitShape* TBitRow::shape(int position) const {
    return Shapes_[static_cast<std::size_t>(position)];
}

QPushButton* TBitRow::button(int position) const {
    // The group holds only the QPushButtons added in the constructor.
    return static_cast<QPushButton*>(Buttons_->button(position));
}

QString TBitRow::powerLabelText(int index) const {
    // Indices below Count are bases showing the base text. Others are exponents, for example index
    // 70 shows "7".
    return index < Count ? bitorama::TextOf(bitorama::BaseText) : QString::number(index - Count);
}

QRect TBitRow::powerLabelRect(int index) const {
    return PowerLabels_[static_cast<std::size_t>(index)];
}

void TBitRow::placeColumns(const std::array<bitorama::PlacedBit, Count>& columns,
                           const QFont& button, const QFont& base, const QFont& exponent,
                           const QColor& labelColour) {
    BaseFont_ = base;
    ExponentFont_ = exponent;
    LabelColour_ = labelColour;
    // The row covers the columns' band only, from the highest indicator or
    // label down, so that it takes no clicks meant for the controls above
    // it (the number band of the compact arrangement).
    int top = columns[0].Indicator.Top;
    // For example, if the highest indicator, button or label is at y = 40, the offset is (0, -40)
    // and the row is placed at y = 40. Every child then keeps its position in the group box.
    for (const bitorama::PlacedBit& column : columns)
        top = std::min(
            {top, column.Indicator.Top, column.Button.Top, column.Base.Y, column.Exponent.Y});
    const QPoint offset(0, -top);
    const QSize baseExtent = bitorama::TextExtent(base, bitorama::TextOf(bitorama::BaseText));
    int bottom = 0;
    for (const bitorama::PlacedBit& column : columns) {
        const auto n = static_cast<std::size_t>(column.Position);
        // Row coordinates: the arrangement's group-box coordinates minus top.
        Shapes_[n]->setGeometry(bitorama::RectOf(column.Indicator).translated(offset));
        QPushButton* b = this->button(column.Position);
        b->setFont(button);
        b->setGeometry(bitorama::RectOf(column.Button).translated(offset));
        PowerLabels_[n] = QRect(bitorama::PointOf(column.Base) + offset, baseExtent);
        PowerLabels_[Count + n] =
            QRect(bitorama::PointOf(column.Exponent) + offset,
                  bitorama::TextExtent(exponent, QString::number(column.Position)));
        bottom = std::max({bottom, PowerLabels_[n].bottom(), PowerLabels_[Count + n].bottom(),
                           b->geometry().bottom(), Shapes_[n]->geometry().bottom()});
    }
    // The row is as wide as its parent, or keeps its own width without one.
    setGeometry(0, top, parentWidget() != nullptr ? parentWidget()->width() : width(), bottom + 1);
    update();
}

const QFont& TBitRow::powerLabelFont(int index) const {
    return index < Count ? BaseFont_ : ExponentFont_;
}

void TBitRow::showState(int position, const QColor& fill, const QString& buttonName,
                        const QString& shapeName) {
    shape(position)->setBrushColor(fill);
    shape(position)->setAccessibleName(shapeName);
    button(position)->setAccessibleName(buttonName);
}

void TBitRow::setChanged(int position, bool changed) {
    bool& mark = Changed_[static_cast<std::size_t>(position)];
    // An unchanged mark causes no repaint.
    if (mark == changed)
        return;
    mark = changed;
    // Only the frame around that button is repainted.
    update(changeMarkRect(position));
}

QRect TBitRow::changeMarkRect(int position) const {
    // Three pixels round the button: a pixel of the face, then the frame.
    constexpr int Out = 3;
    // For example, a 20 × 20 button at (100, 50) gives a 26 × 26 frame at (97, 47).
    return button(position)->geometry().adjusted(-Out, -Out, Out, Out);
}

// The indicators' circles; the frames of changed positions; then each label's text written from the
// top left of its rectangle, its baseline one ascent below the top, and clipped to the rectangle,
// as a plain-text label draws itself: all bases, then all exponents.
void TBitRow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const TBitShape* shape : Shapes_) {
        // Only circles inside the damaged region are painted.
        if (event->region().intersects(shape->circleRect()))
            shape->paint(painter);
    }
    for (int n = 0; n < Count; ++n) {
        const QRect mark = changeMarkRect(n);
        if (!Changed_[static_cast<std::size_t>(n)] || !event->region().intersects(mark))
            continue;
        // The outer two pixels of the rectangle.
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(mark).adjusted(1, 1, -1, -1));
    }
    painter.setPen(LabelColour_);
    qreal ascent = 0;
    for (int i = 0; i < PowerLabelCount; ++i) {
        // The font changes only at index 0 and at Count, from bases to exponents, and the ascent
        // is measured then. This is done before the region check, so a skipped label never skips a
        // font change.
        if (i % Count == 0) {
            painter.setFont(powerLabelFont(i));
            ascent = QFontMetricsF(painter.font()).ascent();
        }
        const QRect& rect = PowerLabels_[static_cast<std::size_t>(i)];
        if (!event->region().intersects(rect))
            continue;
        // Each label replaces the previous clip, so a text never draws past its own rectangle.
        painter.setClipRect(rect);
        painter.drawText(QPointF(rect.left(), rect.top() + ascent), powerLabelText(i));
    }
}
