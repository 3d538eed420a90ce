#pragma once
// Small helpers the window tests share.

#include "tbitrow.h"
#include "tbitshape.h"
#include "tform1.h"
#include "tstatusbar.h"

#include "session/chord.h"

#include <QAccessible>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>
#include <utility>

// An indicator's box, or a point of it, in the coordinates of a widget it
// lies in: the bit row paints it, so it maps as the row does.
inline QRect shapeRectIn(const TBitShape* shape, const QWidget* widget) {
    return shape->geometry().translated(shape->parentWidget()->mapTo(widget, QPoint(0, 0)));
}
inline QPoint shapePointIn(const TBitShape* shape, const QWidget* widget, const QPoint& point) {
    return shapeRectIn(shape, widget).topLeft() + point;
}

inline void showAndActivate(TForm1& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// The window's settings (the zoom, the learning aids' switch) kept in a
// folder of the test's own, never in the user's.
inline bool keepSettingsIn(const QTemporaryDir& folder, const char* application) {
    if (!folder.isValid())
        return false;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QCoreApplication::setOrganizationName("Bitorama-Test");
    QCoreApplication::setApplicationName(application);
    return true;
}

inline QPushButton* bitButton(TForm1& form, int n) {
    return form.findChild<QPushButton*>(QString("BitButton%1").arg(n));
}

// The first status panel whose text does not fit its room, described; empty
// when every panel shows its text whole.
inline QString clippedStatusPanel(const TForm1& form) {
    for (int i = 0; i < form.StatusBar1->panelCount(); ++i) {
        const QLabel* panel = form.StatusBar1->panel(i);
        const int room = panel->contentsRect().width() - 2 * panel->margin() - panel->indent();
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
        if (needed > room)
            return QString("panel %1: \"%2\" needs %3 px, has %4")
                .arg(i)
                .arg(panel->text())
                .arg(needed)
                .arg(room);
    }
    return {};
}

// A dark desktop's palette, every group set.
inline QPalette darkPalette() {
    QPalette dark;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(group, QPalette::WindowText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Base, QColor(45, 45, 45));
        dark.setColor(group, QPalette::AlternateBase, QColor(60, 60, 60));
        dark.setColor(group, QPalette::Text, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ButtonText, QColor(238, 238, 236));
        dark.setColor(group, QPalette::Light, QColor(80, 80, 80));
        dark.setColor(group, QPalette::Midlight, QColor(70, 70, 70));
        dark.setColor(group, QPalette::Mid, QColor(40, 40, 40));
        dark.setColor(group, QPalette::Dark, QColor(30, 30, 30));
        dark.setColor(group, QPalette::Shadow, QColor(0, 0, 0));
        dark.setColor(group, QPalette::Highlight, QColor(21, 83, 158));
        dark.setColor(group, QPalette::ToolTipBase, QColor(40, 40, 40));
        dark.setColor(group, QPalette::ToolTipText, QColor(238, 238, 236));
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    return dark;
}

// The labels the bit row paints, as assistive technology sees them: the
// row's accessible children that are static texts, the bases "2" of
// positions 0 ... 62 first, then their exponents.
inline QList<QAccessibleInterface*> powerLabels(QWidget* row) {
    QList<QAccessibleInterface*> labels;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(row);
    for (int i = 0; iface != nullptr && i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child != nullptr && child->role() == QAccessible::StaticText)
            labels.append(child);
    }
    return labels;
}

// A rectangle assistive technology reports, in the coordinates of `widget`.
inline QRect accessibleRectIn(const QAccessibleInterface* iface, const QWidget* widget) {
    const QRect global = iface->rect();
    return {widget->mapFromGlobal(global.topLeft()), global.size()};
}

// The Qt key and modifiers of a chord as the rules name it ("Shift+Tab" is
// Qt's Backtab with Shift); Qt::Key_unknown for a key named nowhere here.
inline std::pair<Qt::Key, Qt::KeyboardModifiers> qtKeyOf(const bitorama::Chord& chord) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, chord.Ctrl);
    modifiers.setFlag(Qt::AltModifier, chord.Alt);
    modifiers.setFlag(Qt::ShiftModifier, chord.Shift);
    if (chord.Key.size() == 1)
        return {Qt::Key(chord.Key[0]), modifiers};
    static const std::pair<std::string_view, Qt::Key> named[] = {
        {"Enter", Qt::Key_Return},      {"Space", Qt::Key_Space},
        {"Escape", Qt::Key_Escape},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},       {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},         {"Home", Qt::Key_Home},
        {"End", Qt::Key_End},           {"Menu", Qt::Key_Menu},
        {"F10", Qt::Key_F10},           {"Insert", Qt::Key_Insert},
        {"Plus", Qt::Key_Plus},         {"Minus", Qt::Key_Minus},
        {"Equal", Qt::Key_Equal},       {"PageUp", Qt::Key_PageUp},
        {"PageDown", Qt::Key_PageDown}, {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete},     {"Tab", Qt::Key_Tab},
        {"Asterisk", Qt::Key_Asterisk}, {"Slash", Qt::Key_Slash},
    };
    if (chord.Key == "Tab" && chord.Shift)
        return {Qt::Key_Backtab, modifiers};
    // The numeric keypad's keys are the main keyboard's, from the keypad.
    static const std::pair<std::string_view, Qt::Key> keypad[] = {
        {"NumpadAdd", Qt::Key_Plus},
        {"NumpadSubtract", Qt::Key_Minus},
        {"NumpadMultiply", Qt::Key_Asterisk},
        {"NumpadDivide", Qt::Key_Slash},
    };
    for (const auto& [name, key] : keypad) {
        if (chord.Key == name)
            return {key, modifiers | Qt::KeypadModifier};
    }
    for (const auto& [name, key] : named) {
        if (chord.Key == name)
            return {key, modifiers};
    }
    return {Qt::Key_unknown, modifiers};
}
