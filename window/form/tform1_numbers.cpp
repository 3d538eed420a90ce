// The number menu and the messages the session opens, as Qt's menu and
// message box: what they show and which entry is active come from the
// session, and what the user chooses or closes in them goes back to it.

#include "tform1.h"

#include "form_qt.h"
#include "tnumbermenu.h"

#include "session/rules.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

// A right click anywhere on the window opens the number menu at the
// pointer; the Menu key and Shift+F10 are the session's keys.
void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    apply(Session_.openMenu(false), event->globalPos());
}

// Opened by a key at the focused control, by the mouse at the pointer, with
// the row active that the session names.
void TForm1::openNumberMenu(const bitorama::MenuOpening& opening, QPoint pointer) {
    if (NumberMenu_ == nullptr) {
        NumberMenu_ = new TNumberMenu(this);
        renderAidsSwitch();
        connect(NumberMenu_, &TNumberMenu::rowChosen, this, [this](int row) {
            apply(Session_.chooseMenu(
                bitorama::NumberMenuRows()[static_cast<std::size_t>(row)].Entry));
        });
        // The session keeps the active row where Qt's own keys and the
        // pointer put it.
        connect(NumberMenu_, &TNumberMenu::rowPointed, this, [this](int row) {
            apply(Session_.pointMenu(
                bitorama::NumberMenuRows()[static_cast<std::size_t>(row)].Entry));
        });
        // Closed by Escape, a click beside it or a choice. Qt hides the menu
        // before it triggers the chosen row, so the session learns of the
        // closing only after that: a choice closes the menu itself, and a row
        // that came after the closing would be refused.
        connect(
            NumberMenu_, &QMenu::aboutToHide, this,
            [this] {
                MenuClosing_ = true;
                apply(Session_.closeMenu());
                MenuClosing_ = false;
            },
            Qt::QueuedConnection);
    }
    if (!NumberMenu_->isVisible()) {
        keepLightLook(); // a palette set since without notice to the window
        QPoint at = pointer;
        if (opening.AtFocus) {
            const QWidget* focused = QApplication::focusWidget();
            if (focused == nullptr || focused->window() != this)
                focused = this;
            at = focused->mapToGlobal(focused->rect().center());
        }
        NumberMenu_->popup(at);
    }
    NumberMenu_->setActiveAction(NumberMenu_->entry(opening.ActiveRow));
}

// A message over the window, which keeps the keyboard until it is closed;
// closing it goes to the session, which puts the focus back.
void TForm1::openMessage(const bitorama::Message& message) {
    keepLightLook();
    auto* box = new QMessageBox(QMessageBox::Warning, bitorama::TextOf(message.Title),
                                bitorama::TextOf(message.Text), QMessageBox::Ok, this);
    box->setObjectName(bitorama::TextOf(message.Name));
    box->button(QMessageBox::Ok)->setObjectName(bitorama::TextOf(bitorama::MessageOkName));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this] { apply(Session_.closeMessage()); });
    Message_ = box;
    box->open();
    keepInsideScreen(box);
}

// A message box opens over the window; where the window reaches past the
// screen's edge, or the box is larger than the screen, the box is moved and
// bounded so that all of it stays inside the available area.
void TForm1::keepInsideScreen(QWidget* box) {
    const QRect room = screen()->availableGeometry();
    const QWindow* handle = box->windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    const QSize size = box->size().boundedTo(room.size().shrunkBy(frame));
    if (size != box->size())
        box->resize(size);
    const QSize outer = size.grownBy(frame);
    const QPoint at = box->pos();
    const QPoint inside(std::clamp(at.x(), room.left(), room.right() + 1 - outer.width()),
                        std::clamp(at.y(), room.top(), room.bottom() + 1 - outer.height()));
    if (inside != at)
        box->move(inside);
}
