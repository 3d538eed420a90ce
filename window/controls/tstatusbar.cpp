/*
 * Places a row of sunken QLabel panels and a size grip inside the bar, either side by side in
 * their given widths or at rectangles set from outside. Each change of size, of rectangles or of
 * scroll offset goes through placePanels, which shifts the panels left by the offset and then puts
 * the grip in the bottom-right corner. fitFontToTexts shrinks the bar's pixel font until each
 * panel's longest text fits its width.
 */
#include "tstatusbar.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QSizeGrip>

#include <algorithm>

namespace {

// Panels are drawn below a 2 px gap at the top of the bar.
constexpr int PanelTop = 2;

} // namespace

TStatusBar::TStatusBar(const QList<int>& panelWidths, QWidget* parent)
    : QWidget(parent), Widths_(panelWidths), Grip_(new QSizeGrip(this)) {
    for (qsizetype i = 0; i < Widths_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(2);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Panels_.append(label);
    }
    // In a window that scrolls, the content lies behind the bar; the gap
    // above the panels hides it too.
    setAutoFillBackground(true);
    Grip_->setObjectName(QStringLiteral("SizeGrip"));
    // Raised because the last panel stretches to the bar's right edge and would otherwise lie over
    // the grip.
    Grip_->raise();
}

QString TStatusBar::panelText(int index) const {
    return Panels_.at(index)->text();
}

void TStatusBar::setPanelText(int index, const QString& text) {
    Panels_.at(index)->setText(text);
}

void TStatusBar::setPanelRects(const QList<QRect>& rects) {
    Rects_ = rects;
    placePanels();
}

void TStatusBar::setScrollOffset(int offset) {
    // An unchanged offset skips re-placing the panels.
    if (offset == Offset_)
        return;
    Offset_ = offset;
    placePanels();
}

void TStatusBar::fitFontToTexts(const QStringList& longestTexts) {
    QFont fitted = font();
    const auto fits = [this, &longestTexts](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        for (qsizetype i = 0; i < longestTexts.size() && i < Panels_.size(); ++i) {
            const QLabel* panel = Panels_.at(i);
            // The indent is taken once, on the left only, since the text is left-aligned; frame
            // and margin count on both sides.
            const int room =
                Widths_.at(i) - 2 * panel->frameWidth() - 2 * panel->margin() - panel->indent();
            if (metrics.horizontalAdvance(longestTexts.at(i)) > room)
                return false;
        }
        return true;
    };
    constexpr int SmallestPixels = 7;
    // Steps down one pixel at a time and stops at 7 px even if some text still does not fit; a
    // font with no pixel size (pixelSize() of -1) is left as it is.
    while (!fits(fitted) && fitted.pixelSize() > SmallestPixels)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    setFont(fitted);
}

void TStatusBar::resizeEvent(QResizeEvent*) {
    placePanels();
}

void TStatusBar::placePanels() {
    if (!Rects_.isEmpty()) {
        // Each line keeps the same gap at its top as the one-line bar.
        for (qsizetype i = 0; i < Panels_.size() && i < Rects_.size(); ++i) {
            QRect r = Rects_.at(i).adjusted(0, PanelTop, 0, 0).translated(-Offset_, 0);
            // The last panel reaches the bar's right edge; the max keeps its right edge from
            // falling left of its left edge.
            if (i + 1 == Panels_.size())
                r.setRight(std::max(r.left(), width() - 1));
            Panels_.at(i)->setGeometry(r);
        }
    } else {
        placeLine();
    }
    // The grip is never larger than a square as high as the bar.
    const QSize grip = Grip_->sizeHint().boundedTo(QSize(height(), height()));
    Grip_->setGeometry(width() - grip.width(), height() - grip.height(), grip.width(),
                       grip.height());
}

void TStatusBar::placeLine() {
    const int panelHeight = height() - PanelTop;
    int left = -Offset_;
    for (qsizetype i = 0; i < Panels_.size(); ++i) {
        const bool last = i + 1 == Panels_.size();
        // Widths {100, 80, 50}, bar 300 wide, offset 30: panels start at -30, 70 and 150, and the
        // last is 150 wide, so it still ends at the right edge.
        const int panelWidth = last ? std::max(0, width() - left) : Widths_.at(i);
        Panels_.at(i)->setGeometry(left, PanelTop, panelWidth, panelHeight);
        left += panelWidth;
    }
}
