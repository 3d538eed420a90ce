// The program used through its window: mouse clicks on the bit buttons, the
// up-down's arrows and the run buttons, and the keyboard (Enter, Space,
// Tab, Alt+A, Alt+W, Alt+C, Escape), as a user would.

#include "tbitshape.h"
#include "tform1.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Bit indicator fill colours as the tests compare them: gray for a cleared bit and red for a set
// one.
const QColor IndicatorGray(128, 128, 128);
const QColor IndicatorRed(255, 0, 0);

// The total with all 63 bits set, 2^63 - 1, shown with a dot between each group of three digits.
const QString AllBitsTotal = "9.223.372.036.854.775.807";
const QString AllBitsWord = "9 Trillionen 223 Billiarden 372 Billionen 036 Milliarden 854 "
                            "Millionen 775 Tausend 807";

// Each click toggles one bit, in list order, so a position listed twice is set and then cleared
// again.
void clickBits(TForm1& form, const QList<int>& positions) {
    for (int n : positions)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
}

// Positions 0 to 62, all 63 bits that the window offers; clicking them all from 0 gives
// AllBitsTotal.
QList<int> allPositions() {
    QList<int> positions;
    for (int n = 0; n < 63; ++n)
        positions.append(n);
    return positions;
}

// A positive step clicks the up arrow and any other step clicks the down arrow, `times` times. At
// the limits 2 and 10 a click changes nothing, so callers can overshoot safely.
void clickSelector(TForm1& form, int step, int times = 1) {
    QToolButton* arrow = step > 0 ? form.CtrlUpDown->upButton() : form.CtrlUpDown->downButton();
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(arrow, Qt::LeftButton);
}

// Numbers of the verdict texts (StaticText4 ... StaticText21) on screen.
QList<int> visibleVerdicts(TForm1& form) {
    QList<int> visible;
    // Scanning from 4 upwards returns the numbers in ascending order, so the result can be
    // compared directly with the sorted lists in the tests.
    for (int k = 4; k <= 21; ++k) {
        if (form.findChild<QLabel*>(QString("StaticText%1").arg(k))->isVisible())
            visible.append(k);
    }
    return visible;
}

// The state before a run: both run buttons can be pressed and the reset button cannot.
void verifyReady(TForm1& form) {
    QVERIFY(form.OKBtn->isEnabled());
    QVERIFY(form.TestAllBitBtn->isEnabled());
    QVERIFY(!form.RetryBtn->isEnabled());
}

// The state after a run is the exact opposite of verifyReady, so a second run cannot be started
// until a reset.
void verifyTested(TForm1& form) {
    QVERIFY(!form.OKBtn->isEnabled());
    QVERIFY(!form.TestAllBitBtn->isEnabled());
    QVERIFY(form.RetryBtn->isEnabled());
}

} // namespace

class TestWindowBehaviour : public QObject {
    Q_OBJECT

private slots:
    void typicalUse();
    void allBitsSet();
    void clearingABitShowsZeroPower();
    void selectorWalk();
    void runs_data();
    void runs();
    void resetByAltW();
    void keysOnTheFocusedBitButton_data();
    void keysOnTheFocusedBitButton();
    void enterWithoutFocusedButtonPressesOK();
    void escapeDoesNothing();
    void tabRunsThroughBitsThenRunButtons();
    void closeEndsTheProgram_data();
    void closeEndsTheProgram(); // leaves the event loop: keep last
};

// Bits 1 and 2 make 6; the rule for 3; the single run; the reset.
void TestWindowBehaviour::typicalUse() {
    TForm1 form;
    showAndActivate(form);

    // Bit 1 alone is 2^1 = 2. Adding bit 2 adds 4, giving 6, which is also 6 in hex and in words.
    clickBits(form, {1});
    QCOMPARE(form.SumValueLabel->text(), QString("2"));
    clickBits(form, {2});
    QCOMPARE(form.SumValueLabel->text(), QString("6"));
    QCOMPARE(form.HEXEdit->text(), QString("6"));
    QCOMPARE(form.WordLabel->text(), QString("6"));
    QCOMPARE(form.StatusBar1->panelText(17), QString("6"));
    // PotenzLabel shows the power of the bit toggled last, here 2^2 = 4, and not the total.
    QCOMPARE(form.PotenzLabel->text(), QString("4"));
    QCOMPARE(form.BitShapes[1]->brushColor(), IndicatorRed);
    QCOMPARE(form.BitShapes[2]->brushColor(), IndicatorRed);
    QCOMPARE(form.BitShapes[0]->brushColor(), IndicatorGray);

    // One click up from the starting divisor 2 selects 3 and shows the digit-sum rule for it.
    clickSelector(form, +1);
    QCOMPARE(form.CtrlEdit->text(), QString("3"));
    QCOMPARE(form.NoteLabel1->text(), QString("die Quersumme der Zahl muss durch 3 teilbar sein"));

    // 6 is divisible by 3, so only verdict 5 appears, and the window switches to the tested state.
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    QCOMPARE(visibleVerdicts(form), QList<int>{5});
    QCOMPARE(form.StaticText5->text(), QString("teilbar durch 3!!!"));
    verifyTested(form);

    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    QCOMPARE(visibleVerdicts(form), QList<int>{});
    verifyReady(form);
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
    for (const TBitShape* shape : form.BitShapes)
        QCOMPARE(shape->brushColor(), IndicatorGray);
    QCOMPARE(form.CtrlEdit->text(), QString("3")); // the selector keeps its divisor
}

void TestWindowBehaviour::allBitsSet() {
    TForm1 form;
    showAndActivate(form);
    clickBits(form, allPositions());

    QCOMPARE(form.SumValueLabel->text(), AllBitsTotal);
    // HEXEdit shows the value without any prefix; the sum of 63 set bits is 7 followed by fifteen
    // F digits.
    QCOMPARE(form.HEXEdit->text(), QString("7FFFFFFFFFFFFFFF"));
    // The last bit clicked by allPositions is 62, so PotenzLabel shows 2^62.
    QCOMPARE(form.PotenzLabel->text(), QString("4.611.686.018.427.387.904"));
    // Shown with each group's digits held to its name.
    QCOMPARE(form.WordLabel->text().replace(QChar(0x00A0), ' '), AllBitsWord);
    // Six non-breaking spaces, one for each group name from Trillionen to Tausend; the last group,
    // 807, has no name.
    QCOMPARE(form.WordLabel->text().count(QChar(0x00A0)), 6);
    QCOMPARE(form.StatusBar1->panelText(1), AllBitsTotal);
    // Status panel 3 holds the same power as PotenzLabel, but as plain digits.
    QCOMPARE(form.StatusBar1->panelText(3), QString("4611686018427387904"));
    // The odd panels 5 to 17 each hold one three-digit group, highest group first. Panel 17 holds
    // the ones group, which is why it showed 6 in typicalUse.
    const QStringList groups = {"9", "223", "372", "036", "854", "775", "807"};
    for (int i = 0; i < groups.size(); ++i)
        QCOMPARE(form.StatusBar1->panelText(5 + 2 * i), groups[i]);
    for (const TBitShape* shape : form.BitShapes)
        QCOMPARE(shape->brushColor(), IndicatorRed);

    // The growing labels show their whole text: nothing is clipped.
    for (QLabel* label : {form.SumValueLabel, form.PotenzLabel, form.WordLabel}) {
        const QFontMetricsF metrics(label->font());
        QVERIFY2(label->width() >= qRound(metrics.horizontalAdvance(label->text())),
                 qPrintable(label->objectName()));
        // At least 11 pixels per character. For example, the 25 characters of AllBitsTotal need a
        // width of 275 or more; WordLabel's width of 11 for the single character "0" after a reset
        // matches this.
        QVERIFY(label->width() > 11 * label->text().size() - 1);
    }
}

void TestWindowBehaviour::clearingABitShowsZeroPower() {
    TForm1 form;
    showAndActivate(form);
    // Bit 10 is set and then cleared. The total and PotenzLabel both return to 0, while status
    // panel 3 still holds 2^10 = 1024 from the toggle.
    clickBits(form, {10, 10});
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
    QCOMPARE(form.PotenzLabel->text(), QString("0"));
    QCOMPARE(form.StatusBar1->panelText(3), QString("1024"));
    QCOMPARE(form.BitShapes[10]->brushColor(), IndicatorGray);
}

// Up from 2 to 10 and down again; the arrows stop at the limits without
// touching anything, and the selector never takes the focus.
void TestWindowBehaviour::selectorWalk() {
    TForm1 form;
    showAndActivate(form);
    // Remembered so the end of the test can show that no arrow click moved the focus.
    QWidget* focusAtStart = QApplication::focusWidget();

    clickSelector(form, -1); // already at 2: nothing happens
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QCOMPARE(form.NoteLabel1->text(), QString("jede gerade Zahl größer 0 ist durch 2 teilbar"));

    // Whether the second line shows, for divisors 3 ... 10.
    const QList<bool> secondLine = {true, true, true, false, false, false, false, true};
    for (int d = 3; d <= 10; ++d) {
        clickSelector(form, +1);
        QCOMPARE(form.CtrlEdit->text(), QString::number(d));
        QCOMPARE(form.CtrlUpDown->position(), d);
        QCOMPARE(form.NoteLabel2->isVisible(), secondLine[d - 3]);
    }
    QCOMPARE(form.NoteLabel1->text(), QString("der Eingabewert muss auf Null enden"));
    const QString tenRule = form.NoteLabel1->text();
    // Three clicks beyond the upper limit leave both the divisor and the rule text unchanged.
    clickSelector(form, +1, 3);
    QCOMPARE(form.CtrlEdit->text(), QString("10"));
    QCOMPARE(form.NoteLabel1->text(), tenRule);

    // From 10, three clicks down give 7.
    clickSelector(form, -1, 3);
    QCOMPARE(form.CtrlEdit->text(), QString("7"));
    QCOMPARE(form.NoteLabel1->text(), QString("Test eigentlich nicht möglich"));
    QVERIFY(!form.NoteLabel2->isVisible());
    // Five more clicks down give 2. The rule text expected here differs from the one shown at
    // start, and the second note line is visible again.
    clickSelector(form, -1, 5);
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QCOMPARE(form.NoteLabel1->text(), QString("jede gerade Zahl ist durch 2 teilbar"));
    QVERIFY(form.NoteLabel2->isVisible());
    clickSelector(form, -1);
    // A further click at the lower limit leaves the position at 2.
    QCOMPARE(form.CtrlUpDown->position(), 2);

    QCOMPARE(QApplication::focusWidget(), focusAtStart);
}

// Single runs and runs of all nine, started by mouse or keyboard.
void TestWindowBehaviour::runs_data() {
    QTest::addColumn<QList<int>>("bits");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("verdicts");

    // Bits 2 and 3 make 4 + 8 = 12; bits 1 and 4 make 2 + 16 = 18.
    const QList<int> twelve = {2, 3}, eighteen = {1, 4};
    QTest::newRow("OK at start, divisor 2") << QList<int>{} << 2 << "mouse OK" << QList<int>{13};
    QTest::newRow("OK with 18, divisor 9") << eighteen << 9 << "mouse OK" << QList<int>{11};
    QTest::newRow("OK with 12, divisor 9") << twelve << 9 << "mouse OK" << QList<int>{20};
    QTest::newRow("OK with 12, divisor 4, by Enter") << twelve << 4 << "Enter" << QList<int>{6};
    // A run of all tests shows exactly nine verdicts, while a single run shows exactly one.
    QTest::newRow("all nine at start")
        << QList<int>{} << 2 << "mouse All" << QList<int>{8, 9, 11, 13, 14, 15, 16, 19, 21};
    // Bits 1 to 4 make 2 + 4 + 8 + 16 = 30.
    QTest::newRow("all nine with 30 by Alt+A")
        << QList<int>{1, 2, 3, 4} << 2 << "Alt+A" << QList<int>{4, 5, 7, 8, 12, 15, 18, 19, 20};
    QTest::newRow("all nine with 2^63 - 1")
        << allPositions() << 2 << "mouse All" << QList<int>{9, 13, 14, 15, 16, 17, 19, 20, 21};
}

void TestWindowBehaviour::runs() {
    QFETCH(QList<int>, bits);
    QFETCH(int, divisor);
    QFETCH(QString, start);
    QFETCH(QList<int>, verdicts);

    TForm1 form;
    showAndActivate(form);
    clickBits(form, bits);
    // The selector starts at 2, so divisor - 2 up-clicks reach the divisor; for divisor 2 the loop
    // runs zero times.
    clickSelector(form, +1, divisor - 2);

    if (start == "mouse OK") {
        QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    } else if (start == "mouse All") {
        QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);
    } else if (start == "Alt+A") {
        QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    } else {
        // With no widget holding the focus, Return goes to OKBtn as the default button, as
        // enterWithoutFocusedButtonPressesOK checks separately.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        focused->clearFocus(); // no button has the focus
        QTest::keyClick(&form, Qt::Key_Return);
    }
    // QTRY_COMPARE keeps processing events until the verdicts match or it times out, so
    // key-started runs have time to complete.
    QTRY_COMPARE(visibleVerdicts(form), verdicts);
    verifyTested(form);

    // In the tested state no second run can add verdicts.
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    QCOMPARE(visibleVerdicts(form), verdicts);
}

void TestWindowBehaviour::resetByAltW() {
    TForm1 form;
    showAndActivate(form);

    // Alt+W before any run reaches the disabled RetryBtn and has no effect.
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier); // disabled at start
    QCOMPARE(form.RetryBtn->isEnabled(), false);

    // Bits 0, 20 and 40 are set, and four up-clicks select divisor 6, before Alt+A runs all tests.
    clickBits(form, {0, 20, 40});
    clickSelector(form, +1, 4);
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(form.RetryBtn->isEnabled());

    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(!form.RetryBtn->isEnabled());
    verifyReady(form);
    QCOMPARE(visibleVerdicts(form), QList<int>{});
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
    QCOMPARE(form.PotenzLabel->text(), QString("0"));
    QCOMPARE(form.HEXEdit->text(), QString("0"));
    // After a reset, panels 1 and 3 are empty, while each group panel shows 0.
    QCOMPARE(form.StatusBar1->panelText(1), QString());
    QCOMPARE(form.StatusBar1->panelText(3), QString());
    for (int panel : {5, 7, 9, 11, 13, 15, 17})
        QCOMPARE(form.StatusBar1->panelText(panel), QString("0"));
    for (const TBitShape* shape : form.BitShapes)
        QCOMPARE(shape->brushColor(), IndicatorGray);
    QCOMPARE(form.WordLabel->text(), QString("0"));
    // 11 pixels for the single character "0", the same per-character width that allBitsSet checks.
    QCOMPARE(form.WordLabel->width(), 11); // shrunk back with its text
    // The reset leaves the selector and its rule alone.
    QCOMPARE(form.CtrlEdit->text(), QString("6"));
    QCOMPARE(form.NoteLabel1->text(), QString("die Zahl muss durch 2 und durch 3 teilbar sein"));

    // The next toggle starts from 0 again.
    clickBits(form, {3});
    QCOMPARE(form.SumValueLabel->text(), QString("8"));
}

// Right after start the focus is on bit button 0, which takes these keys.
void TestWindowBehaviour::keysOnTheFocusedBitButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestWindowBehaviour::keysOnTheFocusedBitButton() {
    QFETCH(int, key);
    TForm1 form;
    showAndActivate(form);
    // Pressing the key on this focused button toggles bit 0, giving 2^0 = 1.
    QCOMPARE(QApplication::focusWidget(), bitButton(form, 0));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_COMPARE(form.SumValueLabel->text(), QString("1"));
    QCOMPARE(form.BitShapes[0]->brushColor(), IndicatorRed);
    QCOMPARE(visibleVerdicts(form), QList<int>{}); // OKBtn was not pressed
    verifyReady(form);
}

void TestWindowBehaviour::enterWithoutFocusedButtonPressesOK() {
    TForm1 form;
    showAndActivate(form);
    // OKBtn becomes the default button only once no button holds the focus. This can take event
    // processing, so the check after clearFocus polls.
    QVERIFY(!form.OKBtn->isDefault()); // a bit button has the focus
    QApplication::focusWidget()->clearFocus();
    QTRY_VERIFY(form.OKBtn->isDefault());

    // With a value of 0 and divisor 2, this gives the same single verdict 13 as the first row of
    // runs.
    QTest::keyClick(&form, Qt::Key_Return);
    QCOMPARE(visibleVerdicts(form), QList<int>{13});
    verifyTested(form);
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
}

void TestWindowBehaviour::escapeDoesNothing() {
    TForm1 form;
    showAndActivate(form);
    clickBits(form, {5});
    // A snapshot of the whole display, compared by == after both Escape presses.
    const bitorama::Display before = form.display();

    // Escape is sent both to the focused button and to the window; neither may close the window or
    // change anything.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(form.display() == before);
    // Bit 5 alone is 2^5 = 32.
    QCOMPARE(form.SumValueLabel->text(), QString("32"));
}

void TestWindowBehaviour::tabRunsThroughBitsThenRunButtons() {
    TForm1 form;
    showAndActivate(form);
    QList<QWidget*> expected;
    // Starting from bit 0, Tab visits bits 1 to 62, then the enabled buttons, and finally wraps
    // back to bit 0.
    for (int n = 1; n < 63; ++n)
        expected.append(bitButton(form, n));
    // RetryBtn is disabled at start and is skipped.
    expected << form.TestAllBitBtn << form.OKBtn << form.CloseBtn << bitButton(form, 0);

    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
}

void TestWindowBehaviour::closeEndsTheProgram_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse on CloseBtn") << false;
    QTest::newRow("Alt+C") << true;
}

void TestWindowBehaviour::closeEndsTheProgram() {
    QFETCH(bool, byKeyboard);
    TForm1 form;
    showAndActivate(form);
    // A set bit shows that closing ends the program even when a value is showing.
    clickBits(form, {4});

    // The event loop runs as in the program; closing the window ends it.
    QTimer::singleShot(0, &form, [&form, byKeyboard] {
        if (byKeyboard)
            QTest::keyClick(&form, Qt::Key_C, Qt::AltModifier);
        else
            QTest::mouseClick(form.CloseBtn, Qt::LeftButton);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestWindowBehaviour)
#include "tst_window_behaviour.moc"
