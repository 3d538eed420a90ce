#pragma once
// Small helpers the window tests share.

#include "tform1.h"

#include <QPushButton>
#include <QTest>

inline void showAndActivate(TForm1& form) {
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

inline QPushButton* bitButton(TForm1& form, int n) {
    return form.findChild<QPushButton*>(QString("BitButton%1").arg(n));
}
