#pragma once
// Small helpers the window tests share.

#include "tbitrow.h"
#include "tform1.h"
#include "tstatusbar.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

inline void showAndActivate(TForm1& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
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
