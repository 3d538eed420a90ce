#include "button_pictures.h"

#include "light_palette.h"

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
#include <cstddef>
#include <map>
#include <utility>

namespace bitorama {

namespace {

const QColor TickGreen(0, 128, 0);

// Pictures are drawn on a 16 x 16 grid and scaled to the pixmap's size.
void drawTick(QPainter& p, QPointF offset) {
    QPainterPath tick;
    tick.moveTo(offset + QPointF(2.5, 8.5));
    tick.lineTo(offset + QPointF(6.0, 12.5));
    tick.lineTo(offset + QPointF(13.5, 3.5));
    p.setPen(QPen(TickGreen, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void drawRetry(QPainter& p) {
    // Three quarters of a circle with an arrow head at its open end.
    p.setPen(QPen(TickGreen, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
    QPainterPath head;
    head.moveTo(8.0, 0.5);
    head.lineTo(12.5, 3.0);
    head.lineTo(8.0, 5.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(TickGreen);
    p.drawPath(head);
}

void drawDoor(QPainter& p) {
    // A door frame with the door swung open towards the viewer.
    p.setPen(QPen(QColor(64, 64, 64), 1.2));
    p.setBrush(QColor(32, 32, 32));
    p.drawRect(QRectF(4.5, 1.5, 9, 13));
    QPainterPath door;
    door.moveTo(4.5, 1.5);
    door.lineTo(9.5, 3.5);
    door.lineTo(9.5, 15.5);
    door.lineTo(4.5, 14.5);
    door.closeSubpath();
    p.setBrush(QColor(200, 160, 40));
    p.drawPath(door);
    p.setBrush(QColor(64, 64, 64));
    p.drawEllipse(QPointF(8.2, 9.0), 0.7, 0.7);
}

QPixmap drawPicture(ButtonKind kind, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    switch (kind) {
    case ButtonKind::OK:
        drawTick(p, {0, 0});
        break;
    case ButtonKind::All:
        drawTick(p, {-2, -1});
        drawTick(p, {2, 2});
        break;
    case ButtonKind::Retry:
        drawRetry(p);
        break;
    case ButtonKind::Close:
        drawDoor(p);
        break;
    }
    return pixmap;
}

// A picture drawn for the size and state it is asked for, when it is first
// asked for: on a plain screen a button shows its 16 px picture, and the
// greyed one only once it is disabled. The greyed picture is made from the
// window's own light palette; Qt would make it from the desktop's.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(ButtonKind kind) : Kind_(kind) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0)
            return {};
        // The close button is never disabled, and its picture keeps its colours.
        const bool greyed = mode == QIcon::Disabled && Kind_ != ButtonKind::Close;
        const std::pair key(side, greyed);
        auto found = Pictures_.find(key);
        if (found != Pictures_.end())
            return found->second;
        QPixmap picture = drawPicture(Kind_, side);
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
    ButtonKind Kind_;
    std::map<std::pair<int, bool>, QPixmap> Pictures_;
};

// The pictures are made once per application. Fresh pixmaps for every
// window would each leave their greyed, disabled-button copies behind in
// Qt's pixmap cache.
struct PictureSet : QObject {
    using QObject::QObject;
    std::array<QIcon, 4> icons{
        QIcon(new PictureEngine(ButtonKind::OK)), QIcon(new PictureEngine(ButtonKind::Retry)),
        QIcon(new PictureEngine(ButtonKind::All)), QIcon(new PictureEngine(ButtonKind::Close))};
};

} // namespace

QIcon ButtonPicture(ButtonKind kind) {
    // Owned by the application object, so the set goes before Qt shuts down.
    static QPointer<PictureSet> pictures;
    if (pictures.isNull())
        pictures = new PictureSet(QCoreApplication::instance());
    return pictures->icons[static_cast<std::size_t>(kind)];
}

} // namespace bitorama
