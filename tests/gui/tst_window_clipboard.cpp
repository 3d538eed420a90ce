// The number in and out of the window: Ctrl+C and the number menu copy the
// total in each of its forms, Ctrl+V, Shift+Insert and the menu paste one
// in, and the working of each verdict and the whole number word are there
// for the mouse to hover and for a screen reader to read.

#include "tbitshape.h"
#include "tform1.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <limits>

namespace {

const QString AllBitsTotal = "9.223.372.036.854.775.807";

void clickBits(TForm1& form, const QList<int>& positions) {
    for (int n : positions)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
}

void setAllBits(TForm1& form) {
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
}

QAction* menuEntry(TForm1& form, const char* name) {
    return form.numberMenu() != nullptr ? form.numberMenu()->findChild<QAction*>(name) : nullptr;
}

// Where a right click on the widget lands: inside its part that shows,
// which in a window scrolled on a small screen may be only a slice.
QPoint clickPoint(QWidget* widget) {
    const QRect visible = widget->visibleRegion().boundingRect();
    return visible.isEmpty() ? QPoint(2, 2) : visible.center();
}

// A right click on the widget, as the platform delivers it.
void rightClick(QWidget* widget) {
    const QPoint at = clickPoint(widget);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

void paste(TForm1& form, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(form.isVisible());
}

// What assistive technology is told as the widget's description.
QString describedAs(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

QMessageBox* pasteMessage(TForm1& form) {
    return form.findChild<QMessageBox*>("PasteMessage");
}

} // namespace

class TestWindowClipboard : public QObject {
    Q_OBJECT

private slots:
    void ctrlCCopiesTheTotal();
    void menuEntriesCopyEachForm_data();
    void menuEntriesCopyEachForm();
    void menuOpensFromNumberDisplaysAndKeys_data();
    void menuOpensFromNumberDisplaysAndKeys();
    void pasteAGoodNumber_data();
    void pasteAGoodNumber();
    void pasteEqualsClickingTheDifferingBits();
    void pasteABadText_data();
    void pasteABadText();
    void copiedFormsPasteBack_data();
    void copiedFormsPasteBack();
    void verdictsCarryTheirWorking();
    void wordLabelDescribesTheWholeWord();
};

void TestWindowClipboard::ctrlCCopiesTheTotal() {
    TForm1 form;
    showAndActivate(form);
    setAllBits(form);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), AllBitsTotal);
}

void TestWindowClipboard::menuEntriesCopyEachForm_data() {
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("copied");

    QTest::newRow("grouped") << QByteArray("CopyGroupedAction") << "&Zahl kopieren" << AllBitsTotal;
    QTest::newRow("digits") << QByteArray("CopyDigitsAction") << "Z&iffern kopieren"
                            << "9223372036854775807";
    QTest::newRow("hex") << QByteArray("CopyHexAction") << "&Hexadezimal kopieren"
                         << "0x7FFFFFFFFFFFFFFF";
    QTest::newRow("word") << QByteArray("CopyWordAction") << "Zahl&wort kopieren"
                          << "9 Trillionen 223 Billiarden 372 Billionen 036 Milliarden 854 "
                             "Millionen 775 Tausend 807";
    QTest::newRow("spelled out")
        << QByteArray("CopySpelledOutAction") << "Zahlwort &ausgeschrieben kopieren"
        << "neun Trillionen zweihundertdreiundzwanzig Billiarden dreihundertzweiundsiebzig "
           "Billionen sechsunddreißig Milliarden achthundertvierundfünfzig Millionen "
           "siebenhundertfünfundsiebzigtausendachthundertsieben";
}

void TestWindowClipboard::menuEntriesCopyEachForm() {
    QFETCH(QByteArray, entry);
    QFETCH(QString, caption);
    QFETCH(QString, copied);

    TForm1 form;
    showAndActivate(form);
    setAllBits(form);
    QGuiApplication::clipboard()->clear();
    rightClick(form.SumValueLabel);
    QAction* action = menuEntry(form, entry.constData());
    QVERIFY(action != nullptr);
    QCOMPARE(action->text(), caption);
    action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

// Right clicks on the number displays, also the disabled HEXEdit, and the
// keyboard's menu keys open the number menu.
void TestWindowClipboard::menuOpensFromNumberDisplaysAndKeys_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"SumValueLabel", "PotenzLabel", "WordLabel", "HEXEdit",
                            "status panel 17", "window", "Menu key", "Shift+F10"})
        QTest::newRow(how) << QString(how);
}

void TestWindowClipboard::menuOpensFromNumberDisplaysAndKeys() {
    QFETCH(QString, how);
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.numberMenu(), nullptr); // built when first asked for

    // The menu opens where the mouse was clicked, or at the middle of the
    // focused control for the keys.
    QPoint at;
    if (how == "Menu key" || how == "Shift+F10") {
        QWidget* focused = QApplication::focusWidget();
        at = focused->mapToGlobal(focused->rect().center());
        if (how == "Menu key")
            QTest::keyClick(focused, Qt::Key_Menu);
        else
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QWidget* widget = how == "status panel 17" ? form.StatusBar1->panel(17)
                          : how == "window"        ? &form
                                                   : form.findChild<QWidget*>(how);
        at = widget->mapToGlobal(clickPoint(widget));
        rightClick(widget);
    }
    QVERIFY(form.numberMenu() != nullptr);
    QTRY_VERIFY(form.numberMenu()->isVisible());
    // Where the screen leaves room, the menu's corner is that point; near its
    // edge Qt moves the menu, which still covers the point then.
    const QRect menu = form.numberMenu()->geometry();
    const QRect screen = form.screen()->availableGeometry();
    if (screen.contains(QRect(at, menu.size())))
        QCOMPARE(menu.topLeft(), at);
    else
        QVERIFY2(menu.contains(at), qPrintable(QString("menu at %1,%2, point %3,%4")
                                                   .arg(menu.x())
                                                   .arg(menu.y())
                                                   .arg(at.x())
                                                   .arg(at.y())));
    form.numberMenu()->close();
}

void TestWindowClipboard::pasteAGoodNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::newRow("grouped, Ctrl+V") << "1.000.000"
                                     << "Ctrl+V";
    QTest::newRow("plain with spaces, Shift+Insert") << "  1000000\n"
                                                     << "Shift+Insert";
    QTest::newRow("hex, menu") << "0xf4240"
                               << "menu";
}

void TestWindowClipboard::pasteAGoodNumber() {
    QFETCH(QString, text);
    QFETCH(QString, how);

    TForm1 form;
    showAndActivate(form);
    QGuiApplication::clipboard()->setText(text);
    if (how == "Ctrl+V") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    } else if (how == "Shift+Insert") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        rightClick(form.WordLabel);
        menuEntry(form, "PasteAction")->trigger();
    }

    QCOMPARE(form.SumValueLabel->text(), QString("1.000.000"));
    QCOMPARE(form.HEXEdit->text(), QString("F4240"));
    QCOMPARE(form.WordLabel->text(), QString("1\u00a0Millionen 000\u00a0Tausend 000"));
    const QList<int> lit = {6, 9, 14, 16, 17, 18, 19};
    for (int n = 0; n < 63; ++n)
        QCOMPARE(form.BitShapes[static_cast<std::size_t>(n)]->brushColor(),
                 lit.contains(n) ? QColor(255, 0, 0) : QColor(128, 128, 128));
    QCOMPARE(pasteMessage(form), nullptr);
}

// From bits set and verdicts shown, a paste leaves the window exactly as
// clicking the bits that differ, from 0 upwards, would.
void TestWindowClipboard::pasteEqualsClickingTheDifferingBits() {
    const QList<int> before = {0, 3, 20, 41, 62};
    const qint64 value = 0x40000123456789ALL;
    TForm1 pasted;
    TForm1 clicked;
    for (TForm1* form : {&clicked, &pasted}) {
        form->show();
        clickBits(*form, before);
        QTest::mouseClick(form->TestAllBitBtn, Qt::LeftButton);
    }
    pasted.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&pasted));
    paste(pasted, QString("0x%1").arg(value, 0, 16));
    qint64 start = 0;
    for (int n : before)
        start |= qint64(1) << n;
    for (int n = 0; n < 63; ++n) {
        if (((start ^ value) >> n) & 1)
            QTest::mouseClick(bitButton(clicked, n), Qt::LeftButton);
    }

    QVERIFY(pasted.display() == clicked.display());
    QCOMPARE(pasted.numberRegister().TotalValue, value);
    QCOMPARE(pasted.numberRegister().LastPower, clicked.numberRegister().LastPower);
    QCOMPARE(pasted.SumValueLabel->text(), clicked.SumValueLabel->text());
    QVERIFY(pasted.StaticText13->isVisible()); // the run's verdicts stay: odd at the run
}

void TestWindowClipboard::pasteABadText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("letters") << "abc"
                             << "„abc“";
    QTest::newRow("misplaced dots") << "1.00.0"
                                    << "„1.00.0“";
    QTest::newRow("one above the range") << "9223372036854775808"
                                         << "„9223372036854775808“";
    QTest::newRow("long text shortened") << QString(500, 'x') << "„" + QString(40, 'x') + "…“";
    QTest::newRow("bold markup") << "<b>fett</b>"
                                 << "„<b>fett</b>“";
    QTest::newRow("picture markup") << "<img src=x>"
                                    << "„<img src=x>“";
    QTest::newRow("number word written out") << "dreizehn"
                                             << "Zahlwort kann nicht eingefügt werden";
    QTest::newRow("mixed separators") << "1.000 000"
                                      << "Trennzeichen U+0020 (Leerzeichen) an Stelle 6";
}

void TestWindowClipboard::pasteABadText() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);

    TForm1 form;
    showAndActivate(form);
    clickBits(form, {4});
    const bitorama::Display before = form.display();
    paste(form, text);

    QVERIFY(form.display() == before);
    QMessageBox* message = pasteMessage(form);
    QVERIFY(message != nullptr);
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->icon(), QMessageBox::Warning);
    QVERIFY2(message->text().contains(quoted), qPrintable(message->text()));
    QVERIFY(message->text().contains("0 bis 9.223.372.036.854.775.807"));
    // The text from outside is shown as it is, never read as markup: what
    // the box's label shows (and a screen reader hears) is the text itself.
    const auto* shown = message->findChild<QLabel*>("qt_msgbox_label");
    QVERIFY(shown != nullptr);
    const QString heard =
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(shown))->text(QAccessible::Name);
    QVERIFY2(heard.contains(quoted), qPrintable(heard));
    QCOMPARE(heard, message->text());
    QTest::keyClick(message, Qt::Key_Return);
    QTRY_COMPARE(pasteMessage(form), nullptr); // gone again
    QCOMPARE(form.SumValueLabel->text(), QString("16"));
}

// Whatever the number menu copies, pasted back with Ctrl+V, gives the same
// number; the number word written out is refused with a message.
void TestWindowClipboard::copiedFormsPasteBack_data() {
    QTest::addColumn<qint64>("value");
    QTest::newRow("0") << qint64(0);
    QTest::newRow("10") << qint64(10);
    QTest::newRow("16") << qint64(16);
    QTest::newRow("1.000.005") << qint64(1000005);
    QTest::newRow("2^63 - 1") << std::numeric_limits<qint64>::max();
}

void TestWindowClipboard::copiedFormsPasteBack() {
    QFETCH(qint64, value);
    TForm1 form;
    showAndActivate(form);
    for (int n = 0; n < 63; ++n) {
        if ((value >> n) & 1)
            QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    }
    QCOMPARE(form.numberRegister().TotalValue, value);

    for (const char* entry : {"CopyGroupedAction", "CopyDigitsAction", "CopyHexAction",
                              "CopyWordAction", "CopySpelledOutAction"}) {
        rightClick(form.SumValueLabel);
        TNumberMenu* menu = form.numberMenu();
        QTRY_VERIFY(menu->isVisible());
        // The entry chosen from the keyboard: a click that no mouse move
        // led to is ignored by newer Qt menus, as a stray release would be.
        menu->setActiveAction(menuEntry(form, entry));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        const QString copied = QGuiApplication::clipboard()->text();
        // Another number in the window, then the copied text pasted back.
        QTest::mouseClick(bitButton(form, 0), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        const QString row = QString("%1: \"%2\"").arg(entry, copied);
        if (QByteArray(entry) == "CopySpelledOutAction") {
            QMessageBox* message = pasteMessage(form);
            QVERIFY2(message != nullptr, qPrintable(row));
            QVERIFY2(message->text().contains("Zahlwort kann nicht eingefügt werden"),
                     qPrintable(message->text()));
            QCOMPARE(form.numberRegister().TotalValue, value ^ 1);
            QTest::keyClick(message, Qt::Key_Return);
            QTRY_COMPARE(pasteMessage(form), nullptr);
            QTest::mouseClick(bitButton(form, 0), Qt::LeftButton);
        } else {
            QVERIFY2(pasteMessage(form) == nullptr, qPrintable(row));
        }
        QVERIFY2(form.numberRegister().TotalValue == value, qPrintable(row));
    }
}

void TestWindowClipboard::verdictsCarryTheirWorking() {
    TForm1 form;
    showAndActivate(form);
    setAllBits(form);
    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);

    const QString digitSum = "Quersumme 9 + 2 + 2 + 3 + 3 + 7 + 2 + 0 + 3 + 6 + 8 + 5 + 4 + 7 + 7 "
                             "+ 5 + 8 + 0 + 7 = 88; ";
    const struct {
        QLabel* label;
        QString working;
    } shown[] = {
        {form.StaticText13, "Bit 0 ist 1"},
        {form.StaticText14, digitSum + "88 : 3 = 29 Rest 1"},
        {form.StaticText19, "letzte drei Ziffern 807; 807 : 8 = 100 Rest 7"},
        {form.StaticText9, AllBitsTotal + " : 7 = 1.317.624.576.693.539.401 Rest 0"},
    };
    for (const auto& verdict : shown) {
        QVERIFY(verdict.label->isVisible());
        QCOMPARE(verdict.label->toolTip(), verdict.working);
        QCOMPARE(describedAs(verdict.label), verdict.working);
    }
    // Every verdict on screen explains itself.
    for (int k = 4; k <= 21; ++k) {
        const auto* label = form.findChild<QLabel*>(QString("StaticText%1").arg(k));
        QCOMPARE(!label->toolTip().isEmpty(), label->isVisible());
    }

    // A later toggle leaves the run's working; the reset clears it.
    clickBits(form, {0});
    QCOMPARE(form.StaticText13->toolTip(), QString("Bit 0 ist 1"));
    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    for (const auto& verdict : shown) {
        QCOMPARE(verdict.label->toolTip(), QString());
        QCOMPARE(verdict.label->accessibleDescription(), QString());
    }
}

void TestWindowClipboard::wordLabelDescribesTheWholeWord() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.WordLabel->toolTip(), QString("null"));

    clickBits(form, {10, 0});
    const QString word = "eintausendfünfundzwanzig";
    for (QLabel* label : {form.WordLabel, form.StaticText28}) {
        QCOMPARE(label->toolTip(), word);
        QCOMPARE(describedAs(label), word);
    }
    QCOMPARE(form.WordLabel->text(), QString("1\u00a0Tausend 025")); // the shown text stays

    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    QCOMPARE(form.WordLabel->toolTip(), QString("null"));
    QCOMPARE(describedAs(form.WordLabel), QString("null"));
}

QTEST_MAIN(TestWindowClipboard)
#include "tst_window_clipboard.moc"
