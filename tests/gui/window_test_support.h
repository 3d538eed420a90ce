#pragma once
// Small helpers the window tests share.

#include "tform1.h"
#include "tstatusbar.h"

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
