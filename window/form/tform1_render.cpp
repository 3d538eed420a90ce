// The session's answers carried out: its View rendered onto the widgets,
// setting only what changed since the View last rendered, the focus moved
// where it says, and its menus, messages, clipboard texts, zoom steps and
// the end of the program.

#include "tform1.h"

#include "form_qt.h"
#include "taidssection.h"
#include "tbitrow.h"
#include "tformscroller.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// A label that wraps keeps the rectangle its arrangement gives it; any
// other is as large as its text.
void setText(QWidget* widget, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        if (!label->wordWrap())
            label->resize(bitorama::TextExtent(label->font(), label->text()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    }
}

} // namespace

void TForm1::render(std::string_view focus) {
    bitorama::View view = Session_.view();
    const bitorama::View* shown = Shown_ ? &*Shown_ : nullptr;
    const auto& controls = view.Controls;

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bitorama::ControlView& now = controls[i];
        const bitorama::ControlView* before = shown != nullptr ? &shown->Controls[i] : nullptr;
        QWidget* widget = widgetNamed(now.Name);
        if (now.Text && (before == nullptr || before->Text != now.Text))
            setText(widget, textOf(*now.Text));
        if ((before == nullptr || before->Visible != now.Visible) &&
            widget->isHidden() == now.Visible)
            widget->setVisible(now.Visible);
        if (!now.AccessibleName.empty() &&
            (before == nullptr || before->AccessibleName != now.AccessibleName)) {
            const QString name = textOf(now.AccessibleName);
            if (widget->accessibleName() != name)
                widget->setAccessibleName(name);
        }
        // What the control explains, for the mouse and for a screen reader.
        if (before == nullptr || before->Description != now.Description) {
            const QString description = textOf(now.Description);
            if (widget->toolTip() != description)
                widget->setToolTip(description);
            if (widget->accessibleDescription() != description)
                widget->setAccessibleDescription(description);
        }
    }

    for (std::size_t i = 0; i < view.Panels.size(); ++i) {
        if (shown == nullptr || view.Panels[i] != shown->Panels[i])
            StatusBar1->setPanelText(static_cast<int>(i), textOf(view.Panels[i]));
    }
    for (std::size_t i = 0; i < view.Bits.size(); ++i) {
        const bitorama::BitView& bit = view.Bits[i];
        const bitorama::BitView* before = shown != nullptr ? &shown->Bits[i] : nullptr;
        const int position = static_cast<int>(i);
        if (before == nullptr || before->Fill != bit.Fill || before->ButtonName != bit.ButtonName ||
            before->ShapeName != bit.ShapeName)
            BitRow->showState(position, bitorama::ColourOf(bit.Fill), textOf(bit.ButtonName),
                              textOf(bit.ShapeName));
        if (before == nullptr || before->ToolTip != bit.ToolTip)
            BitRow->button(position)->setToolTip(textOf(bit.ToolTip));
        if (before == nullptr || before->Changed != bit.Changed)
            BitRow->setChanged(position, bit.Changed);
    }
    if (shown == nullptr || view.SelectorPosition != shown->SelectorPosition)
        CtrlUpDown->setPosition(view.SelectorPosition);
    if (shown == nullptr || view.Aids != shown->Aids)
        renderAids(view, shown);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8, which announces the verdicts of a run once, they are
    // the description of the control the focus goes to after every run.
    if (shown == nullptr || view.RunOutcome != shown->RunOutcome) {
        if (QWidget* afterRun = widgetNamed(bitorama::FocusAfterRun))
            afterRun->setAccessibleDescription(textOf(view.RunOutcome));
    }
#endif

    // Controls are enabled before others are disabled, and the focus moves
    // in between, so that it is on a usable control before its own goes:
    // left to Qt it would move along the tab chain, which after a reset
    // ends on "Schließen".
    for (const bool enable : {true, false}) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const bitorama::ControlView& now = controls[i];
            if (now.Enabled != enable || (shown != nullptr && shown->Controls[i].Enabled == enable))
                continue;
            QWidget* widget = widgetNamed(now.Name);
            if (widget->isEnabled() != enable)
                widget->setEnabled(enable);
        }
        if (enable)
            focusOn(focus);
    }

    Shown_ = std::move(view);
}

void TForm1::focusOn(std::string_view name) {
    if (name.empty())
        return;
    QWidget* target = widgetNamed(name);
    if (target != nullptr && target->isEnabled() && target != QApplication::focusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

void TForm1::apply(const bitorama::Outcome& outcome, QPoint pointer) {
    // The keyboard back from a closed message, where a window manager
    // would not hand it back by itself.
    if (outcome.MessageClosed && !isActiveWindow())
        activateWindow();
    if (outcome.ViewChanged)
        render(outcome.Focus);
    else
        focusOn(outcome.Focus);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A screen reader hears the verdicts once, as one sentence, after a run;
    // the sentence of a step; the aids switched on or off.
    if (!outcome.Announcement.empty()) {
        QAccessibleAnnouncementEvent announcement(this, textOf(outcome.Announcement));
        QAccessible::updateAccessibility(&announcement);
    }
#else
    // Before Qt 6.8 what the aids say (a step's sentence, the switch) is
    // told as a change of the name of the label of the sentence, even where
    // the same sentence comes again; the label names its text again when
    // the sentence changes.
    if (!outcome.Announcement.empty() && Aids_ != nullptr) {
        QLabel* sentence = Aids_->sentence();
        const QString said = textOf(outcome.Announcement);
        if (sentence->accessibleName() != said)
            sentence->setAccessibleName(said);
        QAccessibleEvent changed(sentence, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
#endif
    if (outcome.AidsShown)
        emit aidsSwitched(*outcome.AidsShown);
    if (!outcome.Reveal.empty() && Scroller_ != nullptr) {
        // The verdicts, then the total and the focus where there is room
        // for them too; once the key that started the run has brought the
        // focus into view.
        QList<const QWidget*> shown;
        for (const std::string& name : outcome.Reveal)
            shown.append(widgetNamed(name));
        shown.append(SumValueLabel);
        QMetaObject::invokeMethod(
            this,
            [this, shown] {
                QList<const QWidget*> together = shown;
                if (QWidget* focus = QApplication::focusWidget();
                    focus != nullptr && isAncestorOf(focus))
                    together.append(focus);
                together.removeAll(nullptr);
                Scroller_->ensureVisible(together);
            },
            Qt::QueuedConnection);
    }
    if (outcome.MenuClosed && NumberMenu_ != nullptr && NumberMenu_->isVisible() && !MenuClosing_)
        NumberMenu_->close();
    if (outcome.Menu)
        openNumberMenu(*outcome.Menu, pointer);
    if (outcome.OpenMessage)
        openMessage(*outcome.OpenMessage);
    if (outcome.Clipboard)
        QGuiApplication::clipboard()->setText(textOf(*outcome.Clipboard));
    if (outcome.ReadClipboard) {
        const QByteArray pasted = QGuiApplication::clipboard()->text().toUtf8();
        apply(Session_.paste(
            std::string_view(pasted.constData(), static_cast<std::size_t>(pasted.size()))));
    }
    switch (outcome.Zoom) {
    case bitorama::ZoomStep::None:
        break;
    case bitorama::ZoomStep::In:
        zoomBy(+1);
        break;
    case bitorama::ZoomStep::Out:
        zoomBy(-1);
        break;
    case bitorama::ZoomStep::Reset:
        setZoom(100);
        break;
    }
    if (outcome.Close)
        close();
}
