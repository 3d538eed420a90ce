// The total copied in each of its forms, a number pasted in, and the number
// menu that offers both.

#include "tform1.h"

#include "tnumbermenu.h"

#include "register/number_parse.h"
#include "register/number_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>

#include <string_view>

// Ctrl+C copies the total as SumValueLabel shows it; Ctrl+V and Shift+Insert
// paste a number; the menu key and Shift+F10 open the number menu at the
// focused control, as a right click does at the mouse.
void TForm1::createClipboardKeys() {
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, [this] { CopyNumber(NumberForm::Grouped); });
    auto* paste = new QShortcut(this);
    paste->setKeys({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    connect(paste, &QShortcut::activated, this, [this, paste] { PasteNumber(paste); });
    auto* menu = new QShortcut(this);
    menu->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu, &QShortcut::activated, this, [this] {
        const QWidget* at = QApplication::focusWidget();
        if (at == nullptr || at->window() != this)
            at = this;
        showNumberMenu(at->mapToGlobal(at->rect().center()));
    });
}

QString TForm1::numberText(NumberForm form) const {
    switch (form) {
    case NumberForm::Grouped:
        return SumValueLabel->text();
    case NumberForm::Digits:
        return QString::fromStdString(bitorama::PlainDecimalText(Register_.TotalValue));
    case NumberForm::Hex:
        // With its prefix, so that pasting it back reads it as hexadecimal.
        return QString::fromStdString(bitorama::PrefixedHexText(Register_.TotalValue));
    case NumberForm::Word:
        // With ordinary spaces: the label joins each group with no-break ones.
        return QString::fromStdString(Display_.WordLabel);
    case NumberForm::SpelledOut:
        return WordLabel->toolTip();
    }
    return {};
}

void TForm1::CopyNumber(NumberForm form) {
    QGuiApplication::clipboard()->setText(numberText(form));
}

// A number from the clipboard reaches the register by the path of clicks;
// anything else changes nothing and is explained.
void TForm1::PasteNumber(QObject*) {
    const QByteArray pasted = QGuiApplication::clipboard()->text().toUtf8();
    const std::string_view text(pasted.constData(), static_cast<std::size_t>(pasted.size()));
    const bitorama::ParsedNumber number = bitorama::ParseNumber(text);
    if (number.Accepted) {
        bitorama::LoadValue(Register_, Display_, number.Value);
        render();
        return;
    }
    keepLightLook();
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Zahl einfügen"),
                        QString::fromStdString(bitorama::NumberRefusalMessage(number, text)),
                        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("PasteMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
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

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    showNumberMenu(event->globalPos());
}

void TForm1::showNumberMenu(const QPoint& globalPos) {
    keepLightLook(); // a palette set since without notice to the window
    if (NumberMenu_ == nullptr) {
        NumberMenu_ = new TNumberMenu(this);
        connect(NumberMenu_, &TNumberMenu::copyRequested, this, &TForm1::CopyNumber);
        connect(NumberMenu_, &TNumberMenu::pasteRequested, this,
                [this] { PasteNumber(NumberMenu_); });
    }
    NumberMenu_->popup(globalPos);
}
