/*
 * Builds one Qt widget for each row of the form description. makeWidget picks the widget class by
 * the row's kind, gives it its designed geometry and the settings that kind needs, and creates it
 * as a child of the given parent. BuildControl then names the widget after the row and adds its
 * accessible name where the row has one. A Form row yields no widget, and the caller uses the
 * window itself for it.
 */
#include "form_builder.h"

#include "application_font.h"
#include "button_pictures.h"
#include "form_qt.h"
#include "tgroupbox.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include "register/display.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace bitorama {

namespace {

// Only the WindowText role is set, in every colour group, so the label's text colour changes while
// every other role keeps the palette the widget already had.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A static text or a label that grows with its text (the Display fills it).
QLabel* makeLabel(const Control& control, QWidget* parent) {
    // A StaticText gets its caption and its whole designed rectangle. A FittedLabel starts empty
    // and is only moved to its designed top-left, so its size comes from the text set on it later.
    const bool fixed = control.Kind == ControlKind::StaticText;
    auto* label = new QLabel(fixed ? TextOf(control.Caption) : QString(), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    if (fixed)
        label->setGeometry(RectOf(control.Geometry));
    else
        label->move(PointOf({control.Geometry.Left, control.Geometry.Top}));
    label->setFont(FontOf(control.TextFace));
    if (control.TextColour)
        setTextColour(label, ColourOf(*control.TextColour));
    return label;
}

// A value shown in an edit that takes no input. It stays disabled (no focus,
// no editing, not enabled for assistive technology) but its value is drawn
// in the normal text colour, not in the faint disabled one.
QLineEdit* makeDisabledEdit(const Control& control, QWidget* parent) {
    const QFont face = FontOf(control.TextFace);
    QLineEdit* edit = nullptr;
    {
        // The scope closes right after construction, so only the QLineEdit constructor runs under
        // it; the geometry and the face are set afterwards.
        const ApplicationFontScope applicationFont(face);
        edit = new QLineEdit(parent);
    }
    edit->setGeometry(RectOf(control.Geometry));
    edit->setFont(face);
    // The Active text colour is copied into the Disabled group before setEnabled(false); without
    // this copy the disabled edit would draw its value in the faint colour.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    edit->setPalette(palette);
    edit->setEnabled(false);
    return edit;
}

QWidget* makeWidget(const Control& control, QWidget* parent) {
    switch (control.Kind) {
    // BuildControl passes this nullptr on, and createControls stores the window itself in that
    // row's place.
    case ControlKind::Form:
        return nullptr;
    case ControlKind::Panel: {
        auto* panel = new QFrame(parent);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        panel->setGeometry(RectOf(control.Geometry));
        return panel;
    }
    case ControlKind::GroupBox: {
        auto* box = new TGroupBox(TextOf(control.Caption), parent);
        box->setGeometry(RectOf(control.Geometry));
        return box;
    }
    case ControlKind::StaticText:
    case ControlKind::FittedLabel:
        return makeLabel(control, parent);
    case ControlKind::DisabledEdit:
        return makeDisabledEdit(control, parent);
    case ControlKind::PictureButton: {
        auto* button =
            new QPushButton(ButtonPicture(control.Picture), TextOf(control.Caption), parent);
        button->setGeometry(RectOf(control.Geometry));
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::UpDown: {
        auto* upDown = new TUpDown(parent);
        upDown->setGeometry(RectOf(control.Geometry));
        upDown->setRange(MinDivisor, MaxDivisor);
        upDown->upButton()->setAccessibleName(TextOf(UpArrowAccessibleName));
        upDown->downButton()->setAccessibleName(TextOf(DownArrowAccessibleName));
        return upDown;
    }
    case ControlKind::StatusBar: {
        // The status bar's panel widths are copied from StatusPanelWidths into the QList that
        // TStatusBar takes.
        auto* bar =
            new TStatusBar(QList<int>(StatusPanelWidths.begin(), StatusPanelWidths.end()), parent);
        bar->setFont(FontOf(control.TextFace));
        bar->setGeometry(RectOf(control.Geometry));
        return bar;
    }
    }
    // Reached only for a kind with no case above. It returns nullptr as a Form row does, so
    // BuildControl builds nothing for it.
    return nullptr;
}

} // namespace

QWidget* BuildControl(const Control& control, QWidget* parent) {
    QWidget* widget = makeWidget(control, parent);
    if (widget == nullptr)
        return nullptr;
    // The session finds controls by this name: focusedName reads it back from the focused widget's
    // objectName.
    widget->setObjectName(TextOf(control.Name));
    if (!control.AccessibleName.empty())
        widget->setAccessibleName(TextOf(control.AccessibleName));
    return widget;
}

} // namespace bitorama
