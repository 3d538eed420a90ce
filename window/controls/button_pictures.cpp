#include "button_pictures.h"

#include "light_palette.h"

#include "form/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <utility>

namespace bitorama {

namespace {

QColor colourOf(Rgba colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

QPen penOf(const std::optional<Pen>& pen) {
    if (!pen)
        return Qt::NoPen;
    static constexpr Qt::PenCapStyle caps[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
    static constexpr Qt::PenJoinStyle joins[] = {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin};
    return {colourOf(pen->Colour), pen->Width, Qt::SolidLine,
            caps[static_cast<std::size_t>(pen->Cap)], joins[static_cast<std::size_t>(pen->Join)]};
}

QPainterPath pathOf(std::span<const PathStep> steps) {
    QPainterPath path;
    for (const PathStep& step : steps) {
        switch (step.Verb) {
        case PathVerb::Move:
            path.moveTo(step.X, step.Y);
            break;
        case PathVerb::Line:
            path.lineTo(step.X, step.Y);
            break;
        case PathVerb::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

// The shapes on their grid, scaled to the pixmap's size.
QPixmap drawPicture(const Picture& picture, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / double(PictureGrid), size / double(PictureGrid));
    for (const Shape& shape : picture.Shapes) {
        p.setPen(penOf(shape.Stroke));
        p.setBrush(shape.Fill ? QBrush(colourOf(*shape.Fill)) : QBrush(Qt::NoBrush));
        const QRectF box(shape.Left, shape.Top, shape.Width, shape.Height);
        switch (shape.Kind) {
        case ShapeKind::Path:
            p.drawPath(pathOf(shape.Path));
            break;
        case ShapeKind::Arc:
            // In sixteenths of a degree.
            p.drawArc(box, static_cast<int>(std::lround(shape.StartAngle * 16)),
                      static_cast<int>(std::lround(shape.SpanAngle * 16)));
            break;
        case ShapeKind::Rectangle:
            p.drawRect(box);
            break;
        case ShapeKind::Circle:
            p.drawEllipse(QPointF(shape.CentreX, shape.CentreY), shape.Radius, shape.Radius);
            break;
        }
    }
    return pixmap;
}

// A picture drawn for the size and state it is asked for, when it is first
// asked for: on a plain screen a button shows its 16 px picture, and the
// greyed one only once it is disabled. The greyed picture is made from the
// window's own light palette; Qt would make it from the desktop's.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(const Picture& picture) : Picture_(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0)
            return {};
        const bool greyed = mode == QIcon::Disabled && Picture_.GreyedWhenDisabled;
        const std::pair key(side, greyed);
        auto found = Pictures_.find(key);
        if (found != Pictures_.end())
            return found->second;
        QPixmap picture = drawPicture(Picture_, side);
        if (greyed) {
            QStyleOption light;
            light.palette = LightPalette();
            picture = QApplication::style()->generatedIconPixmap(QIcon::Disabled, picture, &light);
        }
        return Pictures_.emplace(key, picture).first->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect.topLeft(), picture);
    }

private:
    const Picture& Picture_;
    std::map<std::pair<int, bool>, QPixmap> Pictures_;
};

// The pictures are made once per application. Fresh pixmaps for every
// window would each leave their greyed, disabled-button copies behind in
// Qt's pixmap cache.
struct PictureSet : QObject {
    using QObject::QObject;
    std::map<PictureKind, QIcon> icons = [] {
        std::map<PictureKind, QIcon> all;
        for (const Picture& picture : Pictures())
            all.emplace(picture.Kind, QIcon(new PictureEngine(picture)));
        return all;
    }();
};

} // namespace

QIcon ButtonPicture(PictureKind kind) {
    // Owned by the application object, so the set goes before Qt shuts down.
    static QPointer<PictureSet> pictures;
    if (pictures.isNull())
        pictures = new PictureSet(QCoreApplication::instance());
    const auto found = pictures->icons.find(kind);
    return found != pictures->icons.end() ? found->second : QIcon();
}

} // namespace bitorama
