// What a screen reader learns from the window through Qt's accessibility
// layer: bit buttons and indicators named with their position, weight and
// state, following every toggle and reset; the tooltips of the bit buttons;
// the two edits named by their captions; the selector as a spin box;
// labels, verdict texts and status panels that read as they are shown; and
// the outcome of a run told once as one sentence.

#include "tbitshape.h"
#include "tform1.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString accessibleText(QObject* object, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* iface = accessible(object);
    return iface != nullptr ? iface->text(text) : QStringLiteral("<no accessible interface>");
}

// 2^n with German digit grouping, worked out independently of the program.
QString groupedWeight(int n) {
    QLocale german(QLocale::German);
    german.setNumberOptions(QLocale::DefaultNumberOptions);
    return german.toString(qint64(1) << n);
}

QString stateWord(bool set) {
    return set ? "gesetzt" : "nicht gesetzt";
}

// Every object reachable from root by walking the accessible children.
void collectReachable(QAccessibleInterface* root, QSet<QObject*>& reached) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || reached.contains(child->object()))
            continue;
        reached.insert(child->object());
        collectReachable(child, reached);
    }
}

// What bit n's column tells: the button's caption, the button's and the
// indicator's accessible names.
QStringList bitColumn(TForm1& form, int n) {
    return {bitButton(form, n)->text(), accessibleText(bitButton(form, n)),
            accessibleText(form.BitShapes[static_cast<std::size_t>(n)])};
}

// What it must tell when n is set or clear: the caption stays the number.
QStringList expectedColumn(int n, bool set) {
    const QString position = QString::number(n);
    return {position, "Bit " + position + ", Wert " + groupedWeight(n) + ", " + stateWord(set),
            "Bit " + position + " " + stateWord(set)};
}

} // namespace

class TestWindowAccessibility : public QObject {
    Q_OBJECT

private slots:
    void bitNamesFollowTogglesAndReset_data();
    void bitNamesFollowTogglesAndReset();
    void everyPositionIsNamedAfterItsOwnState();
    void editsAreNamedByTheirCaptions();
    void selectorIsASpinBox();
    void labelsAndPanelsReadAsShown();
    void everyNamedControlIsReachable();
    void runOutcomeIsToldOnce();
};

void TestWindowAccessibility::bitNamesFollowTogglesAndReset_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<int>("neighbour");

    QTest::newRow("bit 0, rightmost") << 0 << "1" << 1;
    QTest::newRow("bit 5") << 5 << "32" << 4;
    QTest::newRow("bit 40, grouped weight") << 40 << "1.099.511.627.776" << 41;
    QTest::newRow("bit 62, leftmost") << 62 << "4.611.686.018.427.387.904" << 61;
}

void TestWindowAccessibility::bitNamesFollowTogglesAndReset() {
    QFETCH(int, n);
    QFETCH(QString, weight);
    QFETCH(int, neighbour);

    TForm1 form;
    showAndActivate(form);
    QPushButton* button = bitButton(form, n);
    const QString position = QString::number(n);
    QCOMPARE(accessible(button)->role(), QAccessible::PushButton);
    QCOMPARE(accessible(form.BitShapes[static_cast<std::size_t>(n)])->role(), QAccessible::Graphic);

    // The tooltip, which assistive technology reads as the description.
    QCOMPARE(button->toolTip(), "2^" + position + " = " + weight);
    QCOMPARE(accessibleText(button, QAccessible::Description), button->toolTip());

    QCOMPARE(accessibleText(button), "Bit " + position + ", Wert " + weight + ", nicht gesetzt");
    QCOMPARE(bitColumn(form, n), expectedColumn(n, false));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(accessibleText(button), "Bit " + position + ", Wert " + weight + ", gesetzt");
    QCOMPARE(bitColumn(form, n), expectedColumn(n, true));
    QCOMPARE(bitColumn(form, neighbour), expectedColumn(neighbour, false));

    QTest::keyClick(button, Qt::Key_Space); // toggles it back
    QCOMPARE(bitColumn(form, n), expectedColumn(n, false));

    // Set by the keyboard, then a run and the reset.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(bitColumn(form, n), expectedColumn(n, true));
    QTest::keyClick(&form, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QCOMPARE(bitColumn(form, n), expectedColumn(n, true));
    QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(!form.RetryBtn->isEnabled());
    QCOMPARE(bitColumn(form, n), expectedColumn(n, false));
    QCOMPARE(button->toolTip(), "2^" + position + " = " + weight);
}

// A mix of set and clear positions: each of the 63 columns speaks for
// itself, with its own weight and tooltip.
void TestWindowAccessibility::everyPositionIsNamedAfterItsOwnState() {
    TForm1 form;
    showAndActivate(form);
    const QSet<int> set = {1, 2, 31, 32, 53, 62};
    for (int n : set)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);

    for (int n = 0; n < 63; ++n) {
        QCOMPARE(bitColumn(form, n), expectedColumn(n, set.contains(n)));
        QCOMPARE(bitButton(form, n)->toolTip(), QString("2^%1 = %2").arg(n).arg(groupedWeight(n)));
    }
}

void TestWindowAccessibility::editsAreNamedByTheirCaptions() {
    TForm1 form;
    showAndActivate(form);
    QAccessibleInterface* hex = accessible(form.HEXEdit);
    QAccessibleInterface* divisor = accessible(form.CtrlEdit);
    QCOMPARE(hex->role(), QAccessible::EditableText);
    QCOMPARE(divisor->role(), QAccessible::EditableText);

    QCOMPARE(hex->text(QAccessible::Name), QString("HEX"));
    QCOMPARE(hex->text(QAccessible::Value), QString("0"));
    QCOMPARE(divisor->text(QAccessible::Name), QString("Teiler"));
    QCOMPARE(divisor->text(QAccessible::Value), QString("2"));
    QCOMPARE(form.HEXEdit->text(), QString("0"));
    QCOMPARE(form.CtrlEdit->text(), QString("2"));

    // The caption "HEX" beside the edit is its label.
    bool labelled = false;
    for (const auto& [label, relation] : hex->relations(QAccessible::Label))
        labelled = labelled || label->object() == form.StaticText22;
    QVERIFY(labelled);

    for (int n : {0, 4, 8, 60})
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QTest::mouseClick(form.CtrlUpDown->upButton(), Qt::LeftButton);
    QCOMPARE(hex->text(QAccessible::Value), QString("1000000000000111"));
    QCOMPARE(hex->text(QAccessible::Value), form.HEXEdit->text());
    QCOMPARE(divisor->text(QAccessible::Value), QString("3"));
    QCOMPARE(hex->text(QAccessible::Name), QString("HEX"));
    QCOMPARE(divisor->text(QAccessible::Name), QString("Teiler"));
}

// The up-down is a spin box from 2 to 10 whose value is the divisor; setting
// the value or using its actions goes through the arrows, so the rule is
// explained exactly as after clicks.
void TestWindowAccessibility::selectorIsASpinBox() {
    TForm1 form;
    showAndActivate(form);
    QAccessibleInterface* selector = accessible(form.CtrlUpDown);
    QCOMPARE(selector->role(), QAccessible::SpinBox);
    QCOMPARE(selector->text(QAccessible::Name), QString("Teiler wählen"));
    QCOMPARE(selector->text(QAccessible::Value), QString("2"));
    QVERIFY(!selector->state().focusable);
    QCOMPARE(accessibleText(form.CtrlUpDown->upButton()), QString("Teiler erhöhen"));
    QCOMPARE(accessibleText(form.CtrlUpDown->downButton()), QString("Teiler verringern"));

    QAccessibleValueInterface* value = selector->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->currentValue().toInt(), 2);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 10);
    QCOMPARE(value->minimumStepSize().toInt(), 1);

    value->setCurrentValue(6);
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(form.CtrlEdit->text(), QString("6"));
    QCOMPARE(form.NoteLabel1->text(), QString("die Zahl muss durch 2 und durch 3 teilbar sein"));
    QCOMPARE(selector->text(QAccessible::Value), QString("6"));

    value->setCurrentValue(42); // beyond the range: stops at the limit
    QCOMPARE(form.CtrlEdit->text(), QString("10"));
    value->setCurrentValue(-3);
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QCOMPARE(form.NoteLabel1->text(), QString("jede gerade Zahl ist durch 2 teilbar"));

    QAccessibleActionInterface* actions = selector->actionInterface();
    QVERIFY(actions != nullptr);
    const QString increase = QAccessibleActionInterface::increaseAction();
    const QString decrease = QAccessibleActionInterface::decreaseAction();
    QVERIFY(actions->actionNames().contains(increase));
    QVERIFY(actions->actionNames().contains(decrease));
    QCOMPARE(actions->localizedActionName(increase), QString("Teiler erhöhen"));
    QCOMPARE(actions->localizedActionName(decrease), QString("Teiler verringern"));
    actions->doAction(increase);
    QCOMPARE(form.CtrlEdit->text(), QString("3"));
    QCOMPARE(form.NoteLabel1->text(), QString("die Quersumme der Zahl muss durch 3 teilbar sein"));
    actions->doAction(decrease);
    actions->doAction(decrease); // at the lower limit: nothing moves
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QCOMPARE(value->currentValue().toInt(), 2);
}

// Every label, from captions to verdicts and status panels, is named by the
// text it shows, at start and after a complete run on 2^63 - 1.
void TestWindowAccessibility::labelsAndPanelsReadAsShown() {
    TForm1 form;
    showAndActivate(form);
    // The first label whose name is not its text, or nothing.
    const auto misnamedLabel = [&form]() -> QString {
        for (QLabel* label : form.findChildren<QLabel*>()) {
            if (accessibleText(label) != label->text())
                return label->objectName() + ": " + accessibleText(label);
        }
        return QString();
    };
    QVERIFY(form.findChildren<QLabel*>().size() > 19 + 18);
    QCOMPARE(misnamedLabel(), QString());
    // The "2" and the raised position under each bit button, which the row
    // paints, read as labels with exactly that text.
    const QList<QAccessibleInterface*> powers = powerLabels(form.BitRow);
    QCOMPARE(powers.size(), 2 * 63);
    for (int n = 0; n < 63; ++n) {
        QCOMPARE(powers[n]->text(QAccessible::Name), QString("2"));
        QCOMPARE(powers[63 + n]->text(QAccessible::Name), QString::number(n));
    }
    QCOMPARE(accessibleText(form.StatusBar1->panel(0)), QString("Aktueller Gesamtwert"));
    QCOMPARE(accessibleText(form.StatusBar1->panel(1)), QString());

    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QCOMPARE(misnamedLabel(), QString());
    QCOMPARE(accessibleText(form.SumValueLabel), QString("9.223.372.036.854.775.807"));
    QCOMPARE(accessibleText(form.StatusBar1->panel(1)), QString("9.223.372.036.854.775.807"));
    QCOMPARE(accessibleText(form.StatusBar1->panel(3)), QString("4611686018427387904"));
    QCOMPARE(accessibleText(form.StaticText9), QString("teilbar durch 7!!!"));
    QVERIFY(!accessible(form.StaticText9)->state().invisible);
    QVERIFY(accessible(form.StaticText4)->state().invisible); // "teilbar durch 2!!!" is hidden
}

// Walking the accessible tree down from the window reaches every control
// that carries a name, the status panels included.
void TestWindowAccessibility::everyNamedControlIsReachable() {
    TForm1 form;
    showAndActivate(form);
    QSet<QObject*> reached;
    collectReachable(accessible(&form), reached);

    QList<QObject*> expected = {form.HEXEdit,
                                form.CtrlEdit,
                                form.CtrlUpDown,
                                form.CtrlUpDown->upButton(),
                                form.CtrlUpDown->downButton(),
                                form.SumValueLabel,
                                form.WordLabel,
                                form.NoteLabel1,
                                form.StaticText21,
                                form.OKBtn,
                                form.StatusBar1};
    for (int n = 0; n < 63; ++n)
        expected << bitButton(form, n) << form.BitShapes[static_cast<std::size_t>(n)];
    for (int i = 0; i < form.StatusBar1->panelCount(); ++i)
        expected << form.StatusBar1->panel(i);
    for (QObject* object : expected)
        QVERIFY2(reached.contains(object), qPrintable(object->objectName()));
    // The painted power labels have no object; they are reached through the
    // bit row, which is reached from the window.
    QVERIFY(reached.contains(form.BitRow));
    QCOMPARE(powerLabels(form.BitRow).size(), 2 * 63);
    QCOMPARE(accessible(form.StatusBar1)->role(), QAccessible::StatusBar);
    QCOMPARE(accessible(form.StatusBar1->panel(1))->parent()->object(), form.StatusBar1);
}

QTEST_MAIN(TestWindowAccessibility)
// After a run a screen reader hears the verdicts once, as one sentence: Qt
// 6.8 announces it, before it is the description of "Wiederholen", where the
// focus lands. Toggles after the run tell nothing new; the reset takes it back.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
namespace {
QStringList announced;
void recordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
        announced << static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}
} // namespace
#endif

void TestWindowAccessibility::runOutcomeIsToldOnce() {
    TForm1 form;
    showAndActivate(form);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announced.clear();
    QAccessible::installUpdateHandler(recordAnnouncement);
    const auto told = [] { return announced.join(" | "); };
#else
    const auto told = [&form] { return accessibleText(form.RetryBtn, QAccessible::Description); };
#endif
    QCOMPARE(told(), QString());
    for (int n : {3, 5, 6}) // 104
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QCOMPARE(told(), QString());
    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);
    QTRY_VERIFY(form.RetryBtn->hasFocus());
    const QString sentence = "Teilbar durch 2, 4 und 8; nicht teilbar durch 3, 5, 6, 7, 9 und 10.";
    QCOMPARE(told(), sentence);
    QTest::mouseClick(bitButton(form, 0), Qt::LeftButton);
    QCOMPARE(told(), sentence);
    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    QTRY_VERIFY(form.OKBtn->isEnabled());
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);
    QTRY_VERIFY(form.RetryBtn->hasFocus());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCOMPARE(told(), sentence + " | Nicht teilbar durch 2.");
    QAccessible::installUpdateHandler(nullptr);
#else
    QCOMPARE(told(), QString("Nicht teilbar durch 2."));
    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    QTRY_VERIFY(form.OKBtn->isEnabled());
    QCOMPARE(told(), QString());
#endif
}

#include "tst_window_accessibility.moc"
