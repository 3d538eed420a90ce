// The program's light, classic look under whatever style, style sheet and
// palette the desktop or the user sets, at start or while the window is open;
// the events the window's controls pass on to it.

#include "tform1.h"

#include "application_font.h"
#include "light_palette.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QToolTip>

// The keys on the controls of the tab chain go to the session first (see
// sessionKey). A label's tooltip is shown in the light look, whatever
// palette was set since, and a long one, such as the spelled-out word of a
// large number, is wrapped at a readable width rather than shown as one line
// across the screen.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (takesKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (sessionKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::ToolTip:
        if (auto* label = qobject_cast<QLabel*>(watched)) {
            keepLightLook();
            const QString tip = label->toolTip();
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               QStringLiteral("<p>") + tip.toHtmlEscaped() + QStringLiteral("</p>"),
                               label);
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// A style, palette or style sheet set while the window is open (by the
// desktop, late at start, or by hand) would change its look; the light look
// is laid over it again once the change has been handled everywhere. Menus
// and tooltips take a new desktop font.
bool TForm1::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ThemeChange:
        bitorama::FollowDesktopFont();
        keepLightLookLater();
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        keepLightLookLater();
        break;
    case QEvent::ShortcutOverride:
        // With the focus on no control, or on the way up from one.
        if (takesKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TForm1::keepLightLookLater() {
    if (LookPending_)
        return;
    LookPending_ = true;
    QTimer::singleShot(0, this, [this] {
        LookPending_ = false;
        keepLightLook();
    });
}

void TForm1::keepLightLook() {
    bitorama::KeepLightLook();
    const QPalette light = bitorama::LightPaletteOver(palette());
    if (!(light == palette()))
        setPalette(light);
}
