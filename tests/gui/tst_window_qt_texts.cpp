// Qt's own texts in German: with Qt's German catalogue installed, the number
// menu shows its keys as a German desktop names them, whatever language the
// desktop speaks.

#include "qt_texts.h"
#include "tform1.h"
#include "tnumbermenu.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTest>

namespace {

// The text the menu draws for an entry: its caption, a tab, and its keys.
class MenuEntryText : public QMenu {
public:
    static QString of(QMenu* menu, QAction* action) {
        // Reached through a member pointer named in this class, so the
        // menu itself needs to be no MenuEntryText.
        void (QMenu::*init)(QStyleOptionMenuItem*, const QAction*) const =
            &MenuEntryText::initStyleOption;
        QStyleOptionMenuItem option;
        (menu->*init)(&option, action);
        return option.text;
    }
};

} // namespace

class TestWindowQtTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyNamesAreGerman_data();
    void keyNamesAreGerman();
    void numberMenuShowsGermanKeys_data();
    void numberMenuShowsGermanKeys();
};

void TestWindowQtTexts::initTestCase() {
    // The test runs in the C locale (see CMakeLists.txt): a desktop that
    // says nothing about German.
    QCOMPARE(QLocale::system().language(), QLocale::C);
    QVERIFY2(bitorama::InstallQtGermanTexts(*qApp), "qtbase_de is not installed");
}

void TestWindowQtTexts::keyNamesAreGerman_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("copy") << QKeySequence(Qt::CTRL | Qt::Key_C) << "Strg+C";
    QTest::newRow("paste") << QKeySequence(Qt::CTRL | Qt::Key_V) << "Strg+V";
    QTest::newRow("paste, other keys")
        << QKeySequence(Qt::SHIFT | Qt::Key_Insert) << "Umschalt+Einfg";
}

void TestWindowQtTexts::keyNamesAreGerman() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, shown);
    QCOMPARE(keys.toString(QKeySequence::NativeText), shown);
}

void TestWindowQtTexts::numberMenuShowsGermanKeys_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("heard");
    QTest::newRow("copy") << "CopyGroupedAction"
                          << "Zahl kopieren\tStrg+C"
                          << "Strg+C";
    QTest::newRow("paste") << "PasteAction"
                           << "Zahl einfügen\tStrg+V"
                           << "Strg+V";
    QTest::newRow("no keys, the underlined letter") << "CopyDigitsAction"
                                                    << "Ziffern kopieren"
                                                    << "Alt+i";
}

void TestWindowQtTexts::numberMenuShowsGermanKeys() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, heard);
    TForm1 form;
    showAndActivate(form);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(form.numberMenu() != nullptr);
    QTRY_VERIFY(form.numberMenu()->isVisible());
    auto* action = form.numberMenu()->findChild<QAction*>(entry);
    QVERIFY(action != nullptr);
    QCOMPARE(MenuEntryText::of(form.numberMenu(), action).remove('&'), shown);

    // A screen reader reaches the entry through the menu, as a menu entry
    // that names its caption and its keys as the menu shows them.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form.numberMenu());
    QVERIFY(menu != nullptr);
    QAccessibleInterface* item = menu->child(form.numberMenu()->actions().indexOf(action));
    QVERIFY(item != nullptr);
    QCOMPARE(item->object(), action);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), shown.section('\t', 0, 0));
    QCOMPARE(item->text(QAccessible::Accelerator), heard);
    QCOMPARE(item->parent()->object(), form.numberMenu());
    QVERIFY(!item->state().invisible);
    QAccessibleActionInterface* press = item->actionInterface();
    QVERIFY(press != nullptr);
    QCOMPARE(press->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    form.numberMenu()->close();
}

QTEST_MAIN(TestWindowQtTexts)
#include "tst_window_qt_texts.moc"
