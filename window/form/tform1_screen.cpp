// The form on screens and with faces it was not drawn for: placing the
// window, scrolling a client area smaller than the design, growing texts.

#include "tform1.h"

#include "form_fit.h"
#include "form_qt.h"
#include "tformscroller.h"
#include "tstatusbar.h"
#include "window_placement.h"

#include "form/longest_texts.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <optional>

// Where a face other than the designed one stands in, the static texts grow
// to their captions and the status bar's font shrinks until each panel holds
// its longest text: a caption, the largest total, the largest power and a
// three-digit group.
void TForm1::fitStaticTexts() {
    const QList<QLabel*> staticTexts = {
        StaticText1,  StaticText2,  StaticText3,  StaticText4,  StaticText5,  StaticText6,
        StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
        StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18,
        StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24,
        StaticText25, StaticText26, StaticText27, StaticText28};
    bitorama::GrowStaticTexts(staticTexts,
                              {SumValueLabel, PotenzLabel, WordLabel, NoteLabel1, NoteLabel2});

    if (bitorama::DesignedFaceInstalled(StatusBar1->font()))
        return;
    QStringList longest;
    for (int i = 0; i < StatusBar1->panelCount(); ++i) {
        const std::string_view text = bitorama::LongestTextOf("StatusBar1", i);
        longest.append(text.empty() ? StatusBar1->panelText(i) : bitorama::TextOf(text));
    }
    StatusBar1->fitFontToTexts(longest);
}

// As designed or larger, only the status bar follows the size. Smaller, the
// client area scrolls; from then on the scroller lays the window out.
void TForm1::resizeEvent(QResizeEvent*) {
    // A window manager that places the window after it was fitted may hand
    // it back its earlier, designed size on a screen too small for it;
    // whatever the order, it is fitted again.
    if (Placed_) {
        const QMargins frame =
            windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
        const QSize room = screen()->availableGeometry().size().shrunkBy(frame);
        // Nor may the controls stay arranged for more room than the frame,
        // once known, leaves them.
        if (bitorama::PlaceAgainOnResize(size(), arrangedClientSize(), room))
            QTimer::singleShot(0, this, &TForm1::placeOnScreen);
    }
    const QSize design = arrangedClientSize();
    const int barHeight = arrangedStatusBarHeight();
    if (Scroller_ == nullptr && width() >= design.width() && height() >= design.height()) {
        StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
        return;
    }
    if (Scroller_ == nullptr)
        Scroller_ = new TFormScroller(this, Panel1, Panel1->pos(), design - QSize(0, barHeight),
                                      StatusBar1);
    Scroller_->layout();
}

// While the window opens it is looked at this often (window_placement.h).
constexpr int LookInterval = 50; // ms

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Placed_)
        return;
    Placed_ = true;
    placeOnScreen();
    // A window that opens scrolled shows where the keyboard focus is.
    if (Scroller_ != nullptr && focusWidget() != nullptr)
        Scroller_->ensureVisible(focusWidget());

    auto* watch = new QTimer(this);
    watch->setInterval(LookInterval);
    connect(watch, &QTimer::timeout, this,
            [this, watch, opening = bitorama::OpeningWatch()]() mutable {
                const QWindow* window = windowHandle();
                const QMargins frame = window != nullptr ? window->frameMargins() : QMargins();
                const QRect client = window != nullptr ? window->geometry() : geometry();
                const bitorama::OpeningWatch::Step step = opening.look(
                    !frame.isNull(), bitorama::FrameInside(screen()->availableGeometry(), frame,
                                                           client, bitorama::ScaleOf(*screen())));
                if (step.placeAgain)
                    placeOnScreen();
                if (step.done) {
                    watch->stop();
                    watch->deleteLater();
                }
            });
    watch->start();
}

// The window opens whole inside the available area of its screen, in the
// arrangement the room calls for, at its designed place and size wherever
// they fit (form_fit.h), counted in device pixels (window_placement.h).
void TForm1::placeOnScreen() {
    QWindow* window = windowHandle();
    const QMargins frame = window != nullptr ? window->frameMargins() : QMargins();
    arrangeForRoom();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QRect available = screen()->availableGeometry();
    // The form as drawn opens at its designed place; any other arrangement
    // or zoom in the middle of the available area.
    std::optional<QPoint> centre;
    if (Arranged_)
        centre = bitorama::MiddleOf(available);
    const bitorama::WindowPlacement placement = bitorama::PlaceWindow(
        available, frame,
        {bitorama::DesignedFrameTopLeft, arrangedClientSize().expandedTo(minimumSize()),
         arrangedStatusBarHeight(), extent, centre},
        bitorama::ScaleOf(*screen()));
    PlacedMiddle_ = centre;
    PlacedFrame_ = placement.framePosition;
    const QRect client(placement.framePosition + QPoint(frame.left(), frame.top()),
                       placement.clientSize);
    if (client != geometry()) {
        setGeometry(client);
    } else if (window != nullptr && !frame.isNull() && window->geometry() != client) {
        // Qt took an earlier request for done, but the window manager kept
        // the window where it was.
        window->setGeometry(client);
    }
}
