#pragma once
// The form description (form/form_description.h) in Qt's types, and the one
// rule by which a text sizes the label that shows it.

#include "form/form_description.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <string_view>

namespace bitorama {

// The face as a font: family, pixel size, bold, italic, and no kerning, for
// the layout's text widths are sums of glyph advances.
QFont FontOf(const Face& face);

inline QRect RectOf(const Rect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}
inline QPoint PointOf(const Point& point) {
    return {point.X, point.Y};
}
inline QColor ColourOf(const Rgb& colour) {
    return {colour.r, colour.g, colour.b};
}
inline QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label exactly as large as its text: as wide as the glyphs advance, as
// high as the font's ascent and descent, each rounded up to whole pixels.
QSize TextExtent(const QFont& font, const QString& text);

} // namespace bitorama
