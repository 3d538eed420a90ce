/*
 * Converts a description face to a Qt font and sizes the box a label's text needs.
 */
#include "form_qt.h"

#include <QFontMetricsF>
#include <QtMath>

namespace bitorama {

QFont FontOf(const Face& face) {
    QFont font(TextOf(face.Family));
    font.setPixelSize(face.PixelSize);
    font.setBold(face.Bold);
    font.setItalic(face.Italic);
    font.setKerning(false);
    return font;
}

QSize TextExtent(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    // Width rounds to the nearest pixel; ascent 10.2 and descent 2.3 round up apiece, giving 11 +
    // 3 = 14 high.
    return {qRound(metrics.horizontalAdvance(text)),
            qCeil(metrics.ascent()) + qCeil(metrics.descent())};
}

} // namespace bitorama
