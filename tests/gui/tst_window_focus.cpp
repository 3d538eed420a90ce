// Where the focus goes when the program itself disables the focused button:
// after a run to "Wiederholen", after a reset back to bit 0, and never by
// itself to "Schließen", so that Enter or Space pressed once too often
// cannot end the program.

#include "tform1.h"
#include "window_test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// One step of a user: a mouse click on a control named by its object name,
// or a key sent to whatever has the focus.
void perform(TForm1& form, const QString& step) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &form;
    if (step.startsWith("click ")) {
        auto* button = form.findChild<QPushButton*>(step.mid(6));
        QVERIFY2(button != nullptr, qPrintable(step));
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (step == "Enter") {
        QTest::keyClick(target, Qt::Key_Return);
    } else if (step == "Space") {
        QTest::keyClick(target, Qt::Key_Space);
    } else if (step == "Shift+Tab") {
        QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (step == "Alt+A") {
        // A mnemonic clicks its button a moment later, as the button shows
        // itself pressed first.
        QTest::keyClick(target, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(form.RetryBtn->isEnabled());
    } else if (step == "Alt+W") {
        QTest::keyClick(target, Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!form.RetryBtn->isEnabled());
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

} // namespace

class TestWindowFocus : public QObject {
    Q_OBJECT

private slots:
    void focusAfterRunsAndResets_data();
    void focusAfterRunsAndResets();
    void enterAfterARunNeverCloses_data();
    void enterAfterARunNeverCloses();
};

void TestWindowFocus::focusAfterRunsAndResets_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("total");

    QTest::newRow("mouse: OK") << QStringList{"click OKBtn"} << "RetryBtn"
                               << "0";
    QTest::newRow("mouse: Alle") << QStringList{"click TestAllBitBtn"} << "RetryBtn"
                                 << "0";
    QTest::newRow("mouse: OK, Wiederholen")
        << QStringList{"click OKBtn", "click RetryBtn"} << "BitButton0"
        << "0";
    QTest::newRow("mouse: OK, Wiederholen, then Space toggles bit 0")
        << QStringList{"click OKBtn", "click RetryBtn", "Space"} << "BitButton0"
        << "1";
    QTest::newRow("keys: OK by Enter")
        << QStringList{"Shift+Tab", "Shift+Tab", "Enter"} << "RetryBtn"
        << "0";
    QTest::newRow("keys: OK, reset by Enter")
        << QStringList{"Shift+Tab", "Shift+Tab", "Enter", "Enter"} << "BitButton0"
        << "0";
    QTest::newRow("keys: OK, reset, then Enter toggles bit 0")
        << QStringList{"Shift+Tab", "Shift+Tab", "Enter", "Enter", "Enter"} << "BitButton0"
        << "1";
    QTest::newRow("keys: Alle by Space, reset by Space")
        << QStringList{"Shift+Tab", "Shift+Tab", "Shift+Tab", "Space", "Space"} << "BitButton0"
        << "0";
    QTest::newRow("Alt+A on bit 5 leaves the focus there")
        << QStringList{"click BitButton5", "Alt+A"} << "BitButton5"
        << "32";
    QTest::newRow("Alt+W from bit 5 goes back to bit 0")
        << QStringList{"click BitButton5", "Alt+A", "Alt+W"} << "BitButton0"
        << "0";
    QTest::newRow("Alt+W from Wiederholen") << QStringList{"click OKBtn", "Alt+W"} << "BitButton0"
                                            << "0";
}

// Besides the end point, no step that is not a move along the tab chain may
// put the focus on "Schließen", not even for a moment: a screen reader would
// announce it, and the next Enter would close the window.
void TestWindowFocus::focusAfterRunsAndResets() {
    QFETCH(QStringList, steps);
    QFETCH(QString, focus);
    QFETCH(QString, total);

    QList<QWidget*> reached; // outlives the form, whose deletion moves the focus
    TForm1 form;
    showAndActivate(form);
    connect(qApp, &QApplication::focusChanged, &form,
            [&reached](QWidget*, QWidget* now) { reached.append(now); });

    for (const QString& step : steps) {
        reached.clear();
        perform(form, step);
        if (step != "Shift+Tab")
            QVERIFY2(!reached.contains(form.CloseBtn), qPrintable(step));
    }
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(QApplication::focusWidget()->isEnabled());
    QCOMPARE(form.SumValueLabel->text(), total);
    QVERIFY(form.isVisible());
}

void TestWindowFocus::enterAfterARunNeverCloses_data() {
    QTest::addColumn<QStringList>("run");
    QTest::newRow("OK clicked") << QStringList{"click OKBtn"};
    QTest::newRow("Alle clicked") << QStringList{"click TestAllBitBtn"};
    QTest::newRow("OK by Enter") << QStringList{"Shift+Tab", "Shift+Tab", "Enter"};
}

void TestWindowFocus::enterAfterARunNeverCloses() {
    QFETCH(QStringList, run);

    TForm1 form;
    showAndActivate(form);
    for (const QString& step : run)
        perform(form, step);
    for (int i = 0; i < 20; ++i) {
        perform(form, "Enter");
        QVERIFY2(form.isVisible(), qPrintable(QString("closed by Enter %1").arg(i + 1)));
    }
    // Reset, then 19 toggles of bit 0.
    QCOMPARE(form.SumValueLabel->text(), QString("1"));
    QCOMPARE(QApplication::focusWidget(), bitButton(form, 0));
}

QTEST_MAIN(TestWindowFocus)
#include "tst_window_focus.moc"
