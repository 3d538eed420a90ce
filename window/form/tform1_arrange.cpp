// Where the controls stand: the arrangement of the form for the room the
// screen leaves the window and for the zoom, chosen again when the window
// moves to another screen, the screen's available area changes or the zoom
// changes.
//
// The controls are built where the described arrangement has them, at
// 100 %; a window that keeps that arrangement never places them again.

#include "tform1.h"

#include "form_fit.h"
#include "form_qt.h"
#include "tbitrow.h"
#include "tformscroller.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_placement.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

bool sameArrangement(const bitorama::Arrangement& a, const bitorama::Arrangement& b) {
    return a.Kind == b.Kind && a.ClientSize == b.ClientSize &&
           a.BitColumnsPerRow == b.BitColumnsPerRow && a.ButtonFace == b.ButtonFace;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

void TForm1::setZoom(int percent) {
    const auto nearest =
        std::min_element(ZoomLevels.begin(), ZoomLevels.end(), [percent](int a, int b) {
            return std::abs(a - percent) < std::abs(b - percent);
        });
    if (*nearest == Zoom_)
        return;
    Zoom_ = *nearest;
    if (Placed_)
        rearrange(Rearranging::ForZoom);
    emit zoomChanged(Zoom_);
}

void TForm1::zoomBy(int steps) {
    const auto at = std::find(ZoomLevels.begin(), ZoomLevels.end(), Zoom_);
    const auto index = std::clamp(static_cast<int>(at - ZoomLevels.begin()) + steps, 0,
                                  static_cast<int>(ZoomLevels.size()) - 1);
    setZoom(ZoomLevels[static_cast<std::size_t>(index)]);
}

// Ctrl + the wheel zooms, a step for each notch, however many parts it
// comes in; a turn the other way starts a new notch. Without Ctrl the
// wheel is left to the controls and the scroll bars.
void TForm1::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    constexpr int notch = 120;
    const int delta = event->angleDelta().y();
    if ((delta > 0 && WheelRest_ < 0) || (delta < 0 && WheelRest_ > 0))
        WheelRest_ = 0;
    WheelRest_ += delta;
    const int notches = WheelRest_ / notch;
    WheelRest_ -= notches * notch;
    if (notches != 0)
        zoomBy(notches);
    event->accept();
}

const bitorama::Arrangement& TForm1::arrangement() const {
    return Arranged_ ? *Arranged_ : bitorama::DescribedArrangement();
}

QSize TForm1::arrangedClientSize() const {
    if (!Arranged_)
        return bitorama::DesignedClientSize + QSize(0, AidsExtra_);
    return {Arranged_->ClientSize.Width, Arranged_->ClientSize.Height + AidsExtra_};
}

int TForm1::arrangedStatusBarHeight() const {
    if (!Arranged_)
        return bitorama::StatusBarHeight;
    int bottom = 0;
    for (const bitorama::Rect& panel : Arranged_->StatusPanels)
        bottom = std::max(bottom, panel.Top + panel.Height);
    return bottom;
}

QSize TForm1::clientRoom() const {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    return bitorama::ClientRoom(screen()->availableGeometry(), frame, bitorama::ScaleOf(*screen()));
}

// The aids' section, while shown, goes below the arrangement chosen.
void TForm1::arrangeForRoom() {
    chooseArrangementForRoom();
    placeAids();
}

void TForm1::chooseArrangementForRoom() {
    if (QWindow* window = windowHandle(); window != nullptr && !ScreenFollowed_) {
        ScreenFollowed_ = true;
        connect(window, &QWindow::screenChanged, this, [this](QScreen* screen) {
            followScreen(screen);
            rearrange();
        });
        followScreen(window->screen());
    }
    const QSize room = clientRoom();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Where no arrangement fits the room, the one that leaves least to scroll.
    // The aids' section below the form leaves the form that much less room;
    // in the compact arrangement, narrower, it may need more.
    const auto choose = [&](int aids) {
        return bitorama::ChooseArrangement({room.width(), room.height() - aids}, Zoom_, extent,
                                           bitorama::WhenTooTall::LeastTall);
    };
    const int aids =
        aidsHeightFor(bitorama::ScaledArrangement(bitorama::DescribedArrangement(), Zoom_));
    bitorama::Arrangement chosen = choose(aids);
    if (chosen.Kind == bitorama::ArrangementKind::Compact) {
        if (const int compact = aidsHeightFor(chosen); compact > aids)
            chosen = choose(compact);
    }
    if (Zoom_ == 100 && chosen.Kind == bitorama::ArrangementKind::Described) {
        // As built.
        if (Arranged_) {
            applyArrangement(chosen);
            Arranged_.reset();
        }
        return;
    }
    if (Arranged_ && sameArrangement(*Arranged_, chosen))
        return;
    applyArrangement(chosen);
    Arranged_ = std::move(chosen);
}

// Every control at its place, in its face and colour, wrapping where it
// wraps; the bit row's columns; the status bar's panels.
void TForm1::applyArrangement(const bitorama::Arrangement& a) {
    const bitorama::Control* first = bitorama::FormControls().data();
    for (const bitorama::PlacedControl& placed : a.Controls) {
        QWidget* widget = Widgets_[static_cast<std::size_t>(placed.Source - first)];
        const bitorama::ControlKind kind = placed.Source->Kind;
        if (kind == bitorama::ControlKind::Form)
            continue;
        widget->setFont(bitorama::FontOf(placed.TextFace));
        if (placed.TextColour)
            setTextColour(widget, bitorama::ColourOf(*placed.TextColour));
        const QRect rect = bitorama::RectOf(placed.Geometry);
        auto* label = qobject_cast<QLabel*>(widget);
        if (kind == bitorama::ControlKind::FittedLabel && label != nullptr) {
            // A fitted label is as large as its text, unless it wraps in
            // its rectangle.
            label->setWordWrap(placed.Wraps);
            if (placed.Wraps)
                label->setGeometry(rect);
            else
                label->setGeometry(
                    QRect(rect.topLeft(), bitorama::TextExtent(label->font(), label->text())));
        } else if (kind == bitorama::ControlKind::StatusBar) {
            continue; // along the window's bottom edge, below
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The picture grows with the caption's face.
            const int designed = style()->pixelMetric(QStyle::PM_ButtonIconSize, nullptr, button);
            const int side =
                (designed * placed.TextFace.PixelSize + placed.Source->TextFace.PixelSize / 2) /
                placed.Source->TextFace.PixelSize;
            button->setIconSize(QSize(side, side));
            button->setGeometry(rect);
        } else {
            if (label != nullptr)
                label->setWordWrap(placed.Wraps);
            if (auto* upDown = qobject_cast<TUpDown*>(widget))
                upDown->setArrowScale(
                    std::min(double(placed.Geometry.Width) / placed.Source->Geometry.Width,
                             double(placed.Geometry.Height) / placed.Source->Geometry.Height));
            widget->setGeometry(rect);
        }
    }

    BitRow->placeColumns(a.Bits, bitorama::FontOf(a.ButtonFace), bitorama::FontOf(a.BaseFace),
                         bitorama::FontOf(a.ExponentFace), bitorama::ColourOf(a.PowerLabelColour));

    // The described bar at 100 % is one line whose panels have their
    // designed widths; any other gets its panels' rectangles.
    QList<QRect> panels;
    const bool designed = a.Kind == bitorama::ArrangementKind::Described &&
                          a.ClientSize == bitorama::DescribedArrangement().ClientSize;
    if (!designed) {
        for (const bitorama::Rect& panel : a.StatusPanels)
            panels.append(bitorama::RectOf(panel));
    }
    StatusBar1->setPanelRects(panels);

    int barHeight = 0;
    for (const bitorama::Rect& panel : a.StatusPanels)
        barHeight = std::max(barHeight, panel.Top + panel.Height);
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
    if (Scroller_ != nullptr) {
        const bitorama::PlacedControl* panel = a.find("Panel1");
        Scroller_->setContent(bitorama::PointOf({panel->Geometry.Left, panel->Geometry.Top}),
                              QSize(a.ClientSize.Width, a.ClientSize.Height) - QSize(0, barHeight));
    }
}

// Arranged for the room and the zoom; the window takes the arrangement's
// size where the room allows and stays inside the available area. On
// another screen it keeps its top-left corner where it is now. A zoom step
// keeps the window's middle, so that a window opened in the middle of the
// screen stays there through every step; a step back to the form as drawn
// at 100 % puts it at its designed place again, as it opened.
void TForm1::rearrange(Rearranging why) {
    arrangeForRoom();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QRect now = frameGeometry();
    bitorama::WindowDesign design{now.topLeft(), arrangedClientSize().expandedTo(minimumSize()),
                                  arrangedStatusBarHeight(), extent, std::nullopt};
    if (why == Rearranging::ForZoom) {
        const bool unmoved = PlacedMiddle_ && now.topLeft() == PlacedFrame_;
        if (Arranged_)
            design.centre = unmoved ? *PlacedMiddle_ : bitorama::MiddleOf(now);
        else
            design.framePosition = bitorama::DesignedFrameTopLeft;
    }
    const bitorama::WindowPlacement placement = bitorama::PlaceWindow(
        screen()->availableGeometry(), frame, design, bitorama::ScaleOf(*screen()));
    PlacedMiddle_ = design.centre;
    PlacedFrame_ = placement.framePosition;
    if (placement.clientSize != size())
        resize(placement.clientSize);
    else
        resizeEvent(nullptr); // the controls and the status bar placed for the size it keeps
    if (placement.framePosition != pos())
        move(placement.framePosition);
}

// The window follows the screen it is on: another screen, or the same
// screen with another available area (a panel added, the resolution
// changed), may call for the other arrangement.
void TForm1::followScreen(QScreen* screen) {
    disconnect(ScreenGeometry_);
    if (screen != nullptr)
        ScreenGeometry_ =
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { rearrange(); });
}
