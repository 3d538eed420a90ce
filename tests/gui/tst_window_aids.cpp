// The learning aids in the window: switched off, the described window is
// as it was, pixel for pixel; switched on, their section lies below the
// form, in the described and the compact arrangement, inside the screen;
// the switch is kept for the next start; the marks of a step are drawn
// where the View puts them; every part is reached by the keyboard, the
// pointer and a tap. The keys, the sentences and the messages at the
// limits are rows of the scenario table (tst_window_focus).

#include "aids_setting.h"
#include "taidssection.h"
#include "tnumbermenu.h"
#include "ttextmarks.h"
#include "window_test_support.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPointingDevice>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClick(focused, key, modifiers);
}

// Any pixel of the rectangle's edge (two pixels wide) that is not black.
bool blackFrame(const QImage& image, const QRect& rect) {
    for (int x = rect.left(); x <= rect.right(); ++x)
        for (int y : {rect.top(), rect.top() + 1, rect.bottom() - 1, rect.bottom()})
            if (image.pixelColor(x, y) != Qt::black)
                return false;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x : {rect.left(), rect.left() + 1, rect.right() - 1, rect.right()})
            if (image.pixelColor(x, y) != Qt::black)
                return false;
    return true;
}

int blackPixels(const QImage& image, const QRect& rect) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += image.pixelColor(x, y) == Qt::black ? 1 : 0;
    return count;
}

// The section on the form's panel below every group box; the window whole
// on its screen. Where the form with the section is taller than the window
// the panel scrolls, never sideways, and brings a control of the section
// that takes the focus into view above the status bar.
void verifySectionPlaced(TForm1& form) {
    TAidsSection* aids = form.aidsSection();
    QVERIFY(aids != nullptr && aids->isVisible());
    QTRY_VERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    const QRect section(aids->mapTo(form.Panel1, QPoint(0, 0)), aids->size());
    QVERIFY(form.Panel1->rect().contains(section));
    for (QWidget* box :
         {static_cast<QWidget*>(form.GroupBox1), static_cast<QWidget*>(form.GroupBox2),
          static_cast<QWidget*>(form.GroupBox3)})
        QVERIFY(box->geometry().bottom() < section.top());
    for (QWidget* control : aids->controls())
        QVERIFY2(aids->rect().contains(control->geometry()), qPrintable(control->objectName()));
    const auto* across = form.findChild<QScrollBar*>("HorizontalScrollBar");
    QVERIFY(across == nullptr || !across->isVisible());
    const int barTop = form.StatusBar1->mapTo(&form, QPoint(0, 0)).y();
    QWidget* last = aids->controls().back();
    last->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(last->mapTo(&form, QPoint(0, last->height())).y() <= barTop);
    QVERIFY(last->mapTo(&form, QPoint(0, 0)).y() >= 0);
}

} // namespace

class TestWindowAids : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void offLeavesTheDescribedWindowAsItWas();
    void sectionFitsBothArrangements();
    void switchIsKeptForTheNextStart();
    void stepMarksAreDrawn();
    void partsAreReachedByKeyboardPointerAndTouch();
    void pictures();

private:
    QTemporaryDir Settings_;
};

// The switch's setting goes to a folder of this test's own, never to the
// user's.
void TestWindowAids::initTestCase() {
    QVERIFY(keepSettingsIn(Settings_, "tst_window_aids"));
}

void TestWindowAids::init() {
    QSettings().clear();
}

void TestWindowAids::offLeavesTheDescribedWindowAsItWas() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.size(), QSize(1533, 469));
    const QImage atStart = form.grab().toImage();
    const int childrenAtStart = static_cast<int>(form.findChildren<QWidget*>().size());

    pressKey(Qt::Key_L, Qt::AltModifier);
    QVERIFY(form.aidsShown());
    QTRY_VERIFY(form.height() > 469);
    QCOMPARE(form.width(), 1533);
    verifySectionPlaced(form);
    // Hidden before the first switch: nothing of it was there.
    QVERIFY(static_cast<int>(form.findChildren<QWidget*>().size()) > childrenAtStart);

    pressKey(Qt::Key_L, Qt::AltModifier);
    QVERIFY(!form.aidsShown());
    QTRY_COMPARE(form.size(), QSize(1533, 469));
    QCOMPARE(form.grab().toImage(), atStart);
}

void TestWindowAids::sectionFitsBothArrangements() {
    TForm1 form;
    form.showAids(true);
    showAndActivate(form);
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    verifySectionPlaced(form);
    // Grown, not scrolled.
    QVERIFY(form.findChild<QScrollBar*>("VerticalScrollBar") == nullptr);
    QCOMPARE(form.aidsSection()->width(), form.GroupBox1->width());

    // Zoomed until only the compact arrangement fits: a section of it,
    // its text grown with the zoom.
    for (int press = 0; press < 3; ++press)
        pressKey(Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 150);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    verifySectionPlaced(form);
    QCOMPARE(form.aidsSection()->font().pixelSize(), form.TestAllBitBtn->font().pixelSize());
    QVERIFY(form.aidsSection()->font().pixelSize() > 11);

    pressKey(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    verifySectionPlaced(form);
}

void TestWindowAids::switchIsKeptForTheNextStart() {
    {
        TForm1 form;
        bitorama::RememberAids(form);
        QVERIFY(!form.aidsShown());
        showAndActivate(form);
        pressKey(Qt::Key_L, Qt::AltModifier);
        QVERIFY(form.aidsShown());
    }
    QVERIFY(QSettings().fileName().startsWith(Settings_.path()));
    {
        TForm1 form;
        bitorama::RememberAids(form);
        QVERIFY(form.aidsShown());
        showAndActivate(form);
        verifySectionPlaced(form);
        // Switched off by the number menu's row, checked until then.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(form.numberMenu() != nullptr && form.numberMenu()->isVisible());
        QAction* row = form.numberMenu()->findChild<QAction*>("LearningAidsAction");
        QVERIFY(row != nullptr && row->isCheckable() && row->isChecked());
        row->trigger();
        QVERIFY(!form.aidsShown());
        QVERIFY(!row->isChecked());
    }
    TForm1 form;
    bitorama::RememberAids(form);
    QVERIFY(!form.aidsShown());
}

// 7 + 1: bits 0 to 3 framed on the row and named as changed, the total's
// and the hexadecimal value's new digit underlined; another step moves the
// marks; pointing at a part frames its digits in the total and its panel.
void TestWindowAids::stepMarksAreDrawn() {
    TForm1 form;
    form.showAids(true);
    showAndActivate(form);
    QGuiApplication::clipboard()->setText("7");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(form.findChild<QPushButton*>("PlusOneBtn"), Qt::LeftButton);
    QCOMPARE(form.SumValueLabel->text(), "8");

    const QImage row = form.BitRow->grab().toImage();
    for (int n = 0; n < 5; ++n) {
        const bool changed = n < 4;
        const QRect frame = form.BitRow->changeMarkRect(n);
        QVERIFY2(blackFrame(row, frame) == changed, qPrintable(QString::number(n)));
        QCOMPARE(bitButton(form, n)->accessibleName().endsWith(", geändert"), changed);
    }
    QCOMPARE(form.aidsSection()->sentence()->text(),
             "+1: Bit 0 bis Bit 2 waren 1 und werden 0, Bit 3 wird 1.");

    auto* total = form.findChild<TTextMarks*>("SumValueLabelMarks");
    auto* hex = form.findChild<TTextMarks*>("HEXEditMarks");
    QVERIFY(total != nullptr && hex != nullptr);
    QCOMPARE(total->bracketed(total->changed()), "[8]");
    QCOMPARE(hex->bracketed(hex->changed()), "[8]");
    for (const auto& [marks, shown] : {std::pair<TTextMarks*, QWidget*>{total, form.SumValueLabel},
                                       std::pair<TTextMarks*, QWidget*>{hex, form.HEXEdit}}) {
        // A bar under the digit, below its baseline, and nothing over its top.
        const QImage drawn = marks->grab().toImage();
        const QRect digit = marks->charactersRect(0, 0);
        const int baseline = digit.top() + QFontMetrics(shown->font()).ascent();
        QCOMPARE(blackPixels(drawn, QRect(digit.left(), digit.top(), digit.width(), 4)), 0);
        QVERIFY(blackPixels(drawn, QRect(digit.left(), baseline + 1, digit.width(), 3)) ==
                3 * digit.width());
    }

    // A bit click takes the marks away.
    QTest::mouseClick(bitButton(form, 5), Qt::LeftButton);
    QCOMPARE(form.SumValueLabel->text(), "40");
    QVERIFY(!form.BitRow->changed(0));
    QVERIFY(!blackFrame(form.BitRow->grab().toImage(), form.BitRow->changeMarkRect(0)));
    QVERIFY(!total->isVisible());

    // The part "40" pointed at: its digits framed in the total and in its
    // status panel.
    QPushButton* part = form.findChild<QPushButton*>("SpelledPart0");
    QVERIFY(part != nullptr && part->isVisible());
    QTest::mouseMove(form.windowHandle(), QPoint(1, 1));
    QTest::mouseMove(form.windowHandle(), part->mapTo(&form, part->rect().center()));
    QTRY_VERIFY(total->isVisible());
    QCOMPARE(total->bracketed(total->pointed()), "[40]");
    const QImage framed = total->grab().toImage();
    QVERIFY(blackPixels(framed, total->charactersRect(0, 1).adjusted(-2, -1, 2, 1)) > 20);
    QVERIFY(part->font().underline());
}

void TestWindowAids::partsAreReachedByKeyboardPointerAndTouch() {
    TForm1 form;
    form.showAids(true);
    showAndActivate(form);
    QGuiApplication::clipboard()->setText("1000043");
    pressKey(Qt::Key_V, Qt::ControlModifier);

    // Tab from "Schließen" on: the step buttons, then the parts, in order.
    form.CloseBtn->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (QWidget* control : form.aidsSection()->controls()) {
        pressKey(Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
        QCOMPARE(QApplication::focusWidget(), control);
    }
    QCOMPARE(reached.mid(0, 4),
             QStringList({"PlusOneBtn", "MinusOneBtn", "DoubleBtn", "HalveBtn"}));
    QCOMPARE(reached.last(), "SpelledPart2");
    auto* total = form.findChild<TTextMarks*>("SumValueLabelMarks");
    QCOMPARE(total->bracketed(total->pointed()), "1.000.[043]");

    // What a screen reader hears of the part, and the note below its label.
    auto* part = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QCOMPARE(part->accessibleName(), "dreiundvierzig: Stellen 1 bis 3");
    QCOMPARE(part->text(), "dreiundvierzig\ndreiundvierzig: erst 3 Einer, dann 4 Zehner");
    QCOMPARE(form.findChild<QPushButton*>("SpelledPart1")->text(),
             "0 Tausend — wird nicht gesprochen");

    // A tap on another part.
    QPushButton* million = form.findChild<QPushButton*>("GroupPart0");
    // The test owns the touch screen it makes.
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint at = million->mapTo(&form, million->rect().center());
    QTest::touchEvent(form.windowHandle(), screen.get()).press(0, at);
    QTest::touchEvent(form.windowHandle(), screen.get()).release(0, at);
    QTRY_COMPARE(total->bracketed(total->pointed()), "[1].000.043");
    QVERIFY(million->font().underline());
    QCOMPARE(QApplication::focusWidget(), million);
}

// The aids after 7 + 1, in the described and the compact arrangement, land
// in the build folder to be looked at.
void TestWindowAids::pictures() {
    TForm1 form;
    form.showAids(true);
    showAndActivate(form);
    QGuiApplication::clipboard()->setText("7");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    pressKey(Qt::Key_Plus);
    QCOMPARE(form.SumValueLabel->text(), "8");
    QVERIFY(form.grab().save(BITORAMA_PICTURE_DIR "/aids_described.png"));
    QGuiApplication::clipboard()->setText("4611686018427387904");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QPushButton* part = form.findChild<QPushButton*>("SpelledPart1");
    part->setFocus(Qt::TabFocusReason);
    QVERIFY(form.grab().save(BITORAMA_PICTURE_DIR "/aids_pointed.png"));
    for (int press = 0; press < 3; ++press)
        pressKey(Qt::Key_Plus, Qt::ControlModifier);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    QVERIFY(form.grab().save(BITORAMA_PICTURE_DIR "/aids_compact.png"));
}

QTEST_MAIN(TestWindowAids)
#include "tst_window_aids.moc"
