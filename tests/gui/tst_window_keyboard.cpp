// The keyboard's way into the session and what stays Qt's own. Every key
// the rules know reaches the session by its chord's name, however Qt
// reports it; Space on a focused button is the button's own press, which
// the session hears as the button's click; the session's "left" along the
// bit row is left on screen. What each key does is the table's
// (tests/scenarios/, run by tst_window_focus).

#include "key_chord.h"
#include "tform1.h"
#include "window_test_support.h"

#include "session/rules.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The bit position whose button has the focus, or -1.
int focusedPosition() {
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button == nullptr || !button->objectName().startsWith("BitButton"))
        return -1;
    return button->property("Tag").toInt();
}

} // namespace

class TestWindowKeyboard : public QObject {
    Q_OBJECT

private slots:
    void qtKeysAsChords_data();
    void qtKeysAsChords();
    void everyChordOfTheRulesIsReachable();
    void walkTheWholeRowAndBack();
    void spaceIsTheFocusedButtonsOwnPress();
};

void TestWindowKeyboard::qtKeysAsChords_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("chord");

    const int none = Qt::NoModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "Enter";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "Enter";
    QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Shift+Tab";
    QTest::newRow("Alt and a letter") << int(Qt::Key_A) << int(Qt::AltModifier) << "Alt+A";
    QTest::newRow("every modifier in the rules' order")
        << int(Qt::Key_Z) << int(Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)
        << "Ctrl+Alt+Shift+Z";
    QTest::newRow("Ctrl and a digit") << int(Qt::Key_0) << int(Qt::ControlModifier) << "Ctrl+0";
    QTest::newRow("Plus typed with Shift")
        << int(Qt::Key_Plus) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Ctrl+Plus";
    QTest::newRow("Shift and F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "Shift+F10";
    QTest::newRow("a lone modifier") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "";
    QTest::newRow("with Meta") << int(Qt::Key_A) << int(Qt::MetaModifier) << "";
    QTest::newRow("a key the rules do not name") << int(Qt::Key_F5) << none << "";
}

void TestWindowKeyboard::qtKeysAsChords() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, chord);
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QString::fromStdString(bitorama::ChordOf(event)), chord);
}

// A chord of the rules that no Qt key turned into would never act in the
// window.
void TestWindowKeyboard::everyChordOfTheRulesIsReachable() {
    for (const bitorama::KeyBinding& binding : bitorama::KeyTable()) {
        const auto [key, modifiers] = qtKeyOf(bitorama::ParseChord(binding.Chord));
        QVERIFY2(key != Qt::Key_unknown, binding.Chord.data());
        const QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCOMPARE(QString::fromStdString(bitorama::ChordOf(event)),
                 QString::fromUtf8(binding.Chord.data(), qsizetype(binding.Chord.size())));
    }
}

// Left from 0 visits every column leftwards on screen up to 62, and Right
// comes back.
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

// Space is the focused button's: pressed, the button shows itself down and
// nothing happens yet; released, it clicks, and the click is the session's
// (a bit toggles, a run moves the focus on).
void TestWindowKeyboard::spaceIsTheFocusedButtonsOwnPress() {
    TForm1 form;
    showAndActivate(form);
    QPushButton* bit = bitButton(form, 0);
    QCOMPARE(QApplication::focusWidget(), bit);

    QTest::keyPress(bit, Qt::Key_Space);
    QVERIFY(bit->isDown());
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
    QTest::keyRelease(bit, Qt::Key_Space);
    QVERIFY(!bit->isDown());
    QCOMPARE(form.SumValueLabel->text(), QString("1"));

    form.OKBtn->setFocus(Qt::TabFocusReason);
    QTest::keyPress(form.OKBtn, Qt::Key_Space);
    QVERIFY(form.OKBtn->isDown());
    QVERIFY(!form.StaticText13->isVisible());
    QTest::keyRelease(form.OKBtn, Qt::Key_Space);
    QTRY_VERIFY(form.StaticText13->isVisible()); // nicht teilbar durch 2
    QTRY_COMPARE(QApplication::focusWidget(), form.RetryBtn);
}

QTEST_MAIN(TestWindowKeyboard)
#include "tst_window_keyboard.moc"
