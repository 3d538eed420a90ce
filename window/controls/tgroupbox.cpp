#include "tgroupbox.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int TitleLeft = 8;
constexpr int TitlePadding = 2;

} // namespace

TGroupBox::TGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TGroupBox::paintEvent(QPaintEvent* event) {
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -1, -1);
    // Most repaints are of a child somewhere inside: they touch neither the
    // two etched lines along the edges nor the title band at the top.
    const QRect dirty = event->rect();
    if (frame.adjusted(2, 2, -2, -2).contains(dirty) && dirty.top() >= metrics.height())
        return;

    QPainter painter(this);
    // Etched: a dark line with a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    if (title().isEmpty() || dirty.top() >= metrics.height())
        return;
    const QRect titleRect(TitleLeft, 0, metrics.horizontalAdvance(title()) + 2 * TitlePadding,
                          metrics.height());
    painter.fillRect(titleRect, palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}
