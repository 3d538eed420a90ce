// The whole program without a mouse: Left, Right, Home and End move the
// focus along the bit row in screen direction, Up and Down keep it there, Ctrl+Up and Ctrl+Down
// step the divisor selector from anywhere in the window exactly as its arrows do, and the keys of
// the described operation keep working around them.

#include "tform1.h"
#include "tupdown.h"
#include "window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The bit position whose button has the focus, or -1.
int focusedPosition() {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button == nullptr || !button->objectName().startsWith("BitButton"))
        return -1;
    return button->property("Tag").toInt();
}

void focusBit(TForm1& form, int n) {
    bitButton(form, n)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusedPosition(), n);
}

} // namespace

class TestWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void arrowKeysMoveAlongTheBitRow_data();
    void arrowKeysMoveAlongTheBitRow();
    void walkTheWholeRowAndBack();
    void describedKeysWorkOnTheReachedButton();
    void ctrlArrowsStepTheSelectorLikeItsArrows_data();
    void ctrlArrowsStepTheSelectorLikeItsArrows();
};

void TestWindowKeyboard::arrowKeysMoveAlongTheBitRow_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    QTest::newRow("Left from 0 to 1") << 0 << int(Qt::Key_Left) << 1;
    QTest::newRow("Right from 1 to 0") << 1 << int(Qt::Key_Right) << 0;
    QTest::newRow("Left from 40 to 41") << 40 << int(Qt::Key_Left) << 41;
    QTest::newRow("Right from 40 to 39") << 40 << int(Qt::Key_Right) << 39;
    QTest::newRow("Left at 62 stays") << 62 << int(Qt::Key_Left) << 62;
    QTest::newRow("Right at 0 stays") << 0 << int(Qt::Key_Right) << 0;
    QTest::newRow("Home from 0 to 62") << 0 << int(Qt::Key_Home) << 62;
    QTest::newRow("Home from 30 to 62") << 30 << int(Qt::Key_Home) << 62;
    QTest::newRow("Home at 62 stays") << 62 << int(Qt::Key_Home) << 62;
    QTest::newRow("End from 62 to 0") << 62 << int(Qt::Key_End) << 0;
    QTest::newRow("End from 30 to 0") << 30 << int(Qt::Key_End) << 0;
    QTest::newRow("End at 0 stays") << 0 << int(Qt::Key_End) << 0;
    // Nothing lies above or below a bit button.
    for (int n : {0, 10, 62}) {
        QTest::addRow("Up on %d stays", n) << n << int(Qt::Key_Up) << n;
        QTest::addRow("Down on %d stays", n) << n << int(Qt::Key_Down) << n;
    }
}

void TestWindowKeyboard::arrowKeysMoveAlongTheBitRow() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    TForm1 form;
    showAndActivate(form);
    focusBit(form, from);
    const bitorama::Display before = form.display();
    const int xBefore = bitButton(form, from)->x();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(focusedPosition(), to);
    // In screen direction: Left and Home never end further right, Right and
    // End never further left.
    const int xAfter = bitButton(form, to)->x();
    if (key == Qt::Key_Left || key == Qt::Key_Home)
        QVERIFY(xAfter <= xBefore);
    else
        QVERIFY(xAfter >= xBefore);
    QVERIFY(form.display() == before); // moving toggles nothing
}

// Left from 0 visits every column leftwards up to 62, and Right comes back.
void TestWindowKeyboard::walkTheWholeRowAndBack() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(focusedPosition(), 0); // where the focus is at start

    for (int n = 1; n < 63; ++n) {
        const int x = QApplication::focusWidget()->x();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTRY_COMPARE(focusedPosition(), n);
        QVERIFY(QApplication::focusWidget()->x() < x);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(focusedPosition(), 62);

    for (int n = 61; n >= 0; --n) {
        const int x = QApplication::focusWidget()->x();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTRY_COMPARE(focusedPosition(), n);
        QVERIFY(QApplication::focusWidget()->x() > x);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(focusedPosition(), 0);
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
}

// A button reached by the new keys takes Space and Enter, Tab goes on from
// it in the usual order, and the accelerators and Escape are unchanged.
void TestWindowKeyboard::describedKeysWorkOnTheReachedButton() {
    TForm1 form;
    showAndActivate(form);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTRY_COMPARE(focusedPosition(), 62);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTRY_COMPARE(form.SumValueLabel->text(), QString("4.611.686.018.427.387.904"));

    // 62 is the last bit button in the tab chain.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), form.TestAllBitBtn);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(focusedPosition(), 62);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTRY_COMPARE(focusedPosition(), 61);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(form.SumValueLabel->text(), QString("6.917.529.027.641.081.856"));
    QCOMPARE(form.PotenzLabel->text(), QString("2.305.843.009.213.693.952"));
    QVERIFY(form.OKBtn->isEnabled()); // the focused bit button took Enter

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTRY_COMPARE(focusedPosition(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(focusedPosition(), 1);

    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(!form.RetryBtn->isEnabled());
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
}

// A second window, driven by mouse clicks on the arrows, shows what each
// Ctrl+Up or Ctrl+Down must produce; wherever the focus is, it stays there.
void TestWindowKeyboard::ctrlArrowsStepTheSelectorLikeItsArrows_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus on bit button 0") << "BitButton0";
    QTest::newRow("focus on bit button 40") << "BitButton40";
    QTest::newRow("focus on the Alle button") << "TestAllBitBtn";
    QTest::newRow("focus on the close button") << "CloseBtn";
    QTest::newRow("no focus") << QString();
}

void TestWindowKeyboard::ctrlArrowsStepTheSelectorLikeItsArrows() {
    QFETCH(QString, focus);

    TForm1 clicked;
    clicked.show();
    TForm1 form;
    showAndActivate(form);
    QWidget* focusWidget = nullptr;
    if (focus.isEmpty()) {
        QApplication::focusWidget()->clearFocus();
    } else {
        focusWidget = form.findChild<QWidget*>(focus);
        focusWidget->setFocus(Qt::TabFocusReason);
    }
    QTRY_COMPARE(QApplication::focusWidget(), focusWidget);

    // One Ctrl+Up or Ctrl+Down here and one click on the same arrow there;
    // returns what differs afterwards, or nothing.
    const auto stepBoth = [&](int direction) -> QString {
        QTest::keyClick(&form, direction > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
        QTest::mouseClick(direction > 0 ? clicked.CtrlUpDown->upButton()
                                        : clicked.CtrlUpDown->downButton(),
                          Qt::LeftButton);
        if (!(form.display() == clicked.display()))
            return "display after a step to " + clicked.CtrlEdit->text();
        if (form.CtrlEdit->text() != clicked.CtrlEdit->text() ||
            form.NoteLabel1->text() != clicked.NoteLabel1->text() ||
            form.NoteLabel2->isVisible() != clicked.NoteLabel2->isVisible())
            return "widgets after a step to " + clicked.CtrlEdit->text();
        if (form.CtrlUpDown->position() != form.CtrlEdit->text().toInt())
            return "up-down position " + QString::number(form.CtrlUpDown->position());
        if (QApplication::focusWidget() != focusWidget)
            return "focus moved";
        return QString();
    };

    // At the lower limit the handler does not run: the starting note, which
    // differs from the rule it would write for 2, stays.
    QCOMPARE(stepBoth(-1), QString());
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QCOMPARE(form.NoteLabel1->text(), QString("jede gerade Zahl größer 0 ist durch 2 teilbar"));

    for (int d = 3; d <= 10; ++d) {
        QCOMPARE(stepBoth(+1), QString());
        QCOMPARE(form.CtrlEdit->text(), QString::number(d));
    }
    QCOMPARE(form.NoteLabel1->text(), QString("der Eingabewert muss auf Null enden"));
    QCOMPARE(stepBoth(+1), QString()); // at the upper limit
    QCOMPARE(form.CtrlEdit->text(), QString("10"));

    for (int d = 9; d >= 2; --d) {
        QCOMPARE(stepBoth(-1), QString());
        QCOMPARE(form.CtrlEdit->text(), QString::number(d));
    }
    QCOMPARE(form.NoteLabel1->text(), QString("jede gerade Zahl ist durch 2 teilbar"));
}

QTEST_MAIN(TestWindowKeyboard)
#include "tst_window_keyboard.moc"
