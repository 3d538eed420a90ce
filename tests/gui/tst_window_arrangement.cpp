// The window's arrangements: the compact one on the screens learners have
// that do not hold the described form (a laptop's 1366 x 768, 1280 x 800,
// 1024 x 768, a 1920 x 1080 screen at 150 %), chosen again on another
// screen; the zoom by keys and wheel, kept for the next start; and the same
// behaviour in both arrangements.
//
// A screen needs a platform started for it, so each row of the screen table
// runs this program once more as a child on the offscreen platform
// configured with that screen (BITORAMA_ARRANGEMENT_CHILD=screen); the
// screen change and the walk through both arrangements run in a child with
// two screens, a 1920 x 1080 one and a 1366 x 768 one beside it.

#include "form_qt.h"
#include "tbitrow.h"
#include "tform1.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_test_support.h"
#include "zoom_setting.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>
#include <limits>
#include <random>

namespace {

QRect inForm(const TForm1& form, const QWidget* widget) {
    return {widget->mapTo(&form, QPoint(0, 0)), widget->size()};
}

bool anyScrollBarShown(const TForm1& form) {
    for (const QScrollBar* bar : form.findChildren<QScrollBar*>()) {
        if (bar->isVisible())
            return true;
    }
    return false;
}

// The controls of the form description, each by its widget.
QList<QWidget*> formControls(TForm1& form) {
    QList<QWidget*> controls;
    for (const bitorama::PlacedControl& placed : form.arrangement().Controls) {
        if (placed.Source->Kind == bitorama::ControlKind::Form)
            continue;
        auto* widget = form.findChild<QWidget*>(bitorama::TextOf(placed.Source->Name));
        if (widget != nullptr)
            controls.append(widget);
    }
    return controls;
}

QString describe(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Why the label's text does not fit its rectangle in its real font; empty
// when it fits.
QString clippedText(const QLabel* label) {
    if (label->text().isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QString("%1 needs %2 px high, has %3")
                .arg(label->objectName())
                .arg(needed)
                .arg(label->height());
        return {};
    }
    const int needed = metrics.horizontalAdvance(label->text());
    if (needed > label->width() || metrics.height() > label->height())
        return QString("%1 needs %2x%3, has %4x%5")
            .arg(label->objectName())
            .arg(needed)
            .arg(metrics.height())
            .arg(label->width())
            .arg(label->height());
    return {};
}

// Every control of the form inside its parent and inside the client area
// above the status bar (the status bar along the bottom), no two siblings
// overlapping, no text clipped; the bit buttons at least 24 x 24, every
// text at least 12 pixels high.
void verifyWholeAndUnclipped(TForm1& form) {
    const QRect client = form.rect();
    const QRect content(0, 0, form.width(), form.StatusBar1->y());
    QVERIFY2(client.contains(inForm(form, form.StatusBar1)), "the status bar");
    // The bit row covers its columns' band and no other control.
    QList<QWidget*> controls = formControls(form) + QList<QWidget*>{form.BitRow};
    for (int n = 0; n < 63; ++n)
        controls.append(bitButton(form, n));
    for (QWidget* widget : controls) {
        const QString name = widget->objectName();
        if (widget != form.StatusBar1) {
            QVERIFY2(content.contains(inForm(form, widget)),
                     qPrintable(name + " at " + describe(inForm(form, widget))));
            QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()),
                     qPrintable(name + " outside its parent"));
        }
        for (QWidget* other : controls) {
            if (other == widget || other->parentWidget() != widget->parentWidget() ||
                !other->isVisible() || !widget->isVisible())
                continue;
            QVERIFY2(!widget->geometry().intersects(other->geometry()),
                     qPrintable(name + " overlaps " + other->objectName()));
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString clipped = clippedText(label);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const QString caption = button->text().remove('&');
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed = button->fontMetrics().horizontalAdvance(caption) + icon + 4;
            QVERIFY2(needed <= button->width(), qPrintable(name + " clips its caption"));
        }
        QVERIFY2(widget->font().pixelSize() >= 12,
                 qPrintable(QString("%1 at %2 px").arg(name).arg(widget->font().pixelSize())));
    }
    for (int n = 0; n < 63; ++n) {
        const QPushButton* button = bitButton(form, n);
        QVERIFY2(button->width() >= 24 && button->height() >= 24,
                 qPrintable(button->objectName() + " " + describe(button->geometry())));
    }

    // The labels the row paints: inside the row, clear of the buttons and
    // of each other, and no smaller than 12 pixels.
    const TBitRow* row = form.BitRow;
    for (int i = 0; i < TBitRow::PowerLabelCount; ++i) {
        const QRect label = row->powerLabelRect(i);
        QVERIFY2(row->rect().contains(label), qPrintable(QString("power label %1").arg(i)));
        QVERIFY(row->powerLabelFont(i).pixelSize() >= 12);
        for (int n = 0; n < 63; ++n)
            QVERIFY2(!label.intersects(row->button(n)->geometry()),
                     qPrintable(QString("power label %1 on bit button %2").arg(i).arg(n)));
        for (int j = i + 1; j < TBitRow::PowerLabelCount; ++j)
            QVERIFY2(!label.intersects(row->powerLabelRect(j)),
                     qPrintable(QString("power labels %1 and %2").arg(i).arg(j)));
    }
    for (int i = 0; i < form.StatusBar1->panelCount(); ++i)
        QVERIFY2(form.StatusBar1->rect().contains(form.StatusBar1->panel(i)->geometry()),
                 qPrintable(QString("status panel %1").arg(i)));
    const QString clipped = clippedStatusPanel(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// The narrowest space between two columns' power labels ("2" with its
// raised position) on one line of the bit row, in pixels, and where.
struct LabelGap {
    int pixels = 0;
    QString where;
};
LabelGap narrowestLabelGap(const TBitRow& row) {
    LabelGap narrowest{std::numeric_limits<int>::max(), {}};
    const auto label = [&row](int n) {
        return row.powerLabelRect(n).united(row.powerLabelRect(TBitRow::Count + n));
    };
    for (int n = 0; n < TBitRow::Count; ++n) {
        for (int m = 0; m < TBitRow::Count; ++m) {
            const QRect a = label(n);
            const QRect b = label(m);
            const bool sameLine = a.top() <= b.bottom() && b.top() <= a.bottom();
            if (m == n || !sameLine || b.left() < a.left())
                continue;
            const int gap = b.left() - (a.right() + 1);
            if (gap < narrowest.pixels)
                narrowest = {gap, QString("2^%1 and 2^%2").arg(n).arg(m)};
        }
    }
    return narrowest;
}

// A click where a user clicks: at a point of the client area, so that Qt
// finds the widget under it.
void clickThrough(TForm1& form, const QWidget* widget) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inForm(form, widget).center());
}

void runChild(const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(240000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
}

// The child's environment with an offscreen platform of the given screens.
void runOnScreens(const char* kind, const QString& screens, const QString& scale) {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile configuration(folder.filePath("screens.json"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(QString(R"({"screens": [%1]})").arg(screens).toUtf8());
    configuration.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BITORAMA_ARRANGEMENT_CHILD", kind);
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName());
    environment.insert("QT_SCALE_FACTOR", scale);
    runChild(environment);
}

QString screenEntry(const char* name, QPoint at, QSize size) {
    return QString(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
        .arg(name)
        .arg(at.x())
        .arg(at.y())
        .arg(size.width())
        .arg(size.height());
}

// One step of a walk: what it did, and what the window showed after it.
struct Step {
    QString event;
    bitorama::Display display;
    QString focus;
};

// A random walk of clicks through the window and keys to the focused
// control, the same for every form given the same seed.
QList<Step> walk(TForm1& form, int count) {
    std::mt19937 random(20261215);
    const auto pick = [&random](int n) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(random));
    };
    QList<Step> steps;
    for (int i = 0; i < count; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr ? focus : &form;
        QString event;
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: {
            const int n = pick(63);
            clickThrough(form, bitButton(form, n));
            event = QString("click bit %1").arg(n);
            break;
        }
        case 3: {
            QWidget* buttons[] = {form.TestAllBitBtn, form.OKBtn, form.RetryBtn,
                                  form.CtrlUpDown->upButton(), form.CtrlUpDown->downButton()};
            const int b = pick(5);
            clickThrough(form, buttons[b]);
            event = QString("click %1").arg(b);
            break;
        }
        case 4: {
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Space};
            const int k = pick(2);
            QTest::keyClick(target, keys[k]);
            event = k == 0 ? "Enter" : "Space";
            break;
        }
        case 5:
            QTest::keyClick(target, Qt::Key_Tab);
            event = "Tab";
            break;
        case 6:
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            event = "Shift+Tab";
            break;
        case 7:
        case 8: {
            const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};
            const int k = pick(4);
            QTest::keyClick(target, keys[k]);
            event = QString("key %1").arg(k);
            break;
        }
        default: {
            const bool up = pick(2) == 0;
            QTest::keyClick(target, up ? Qt::Key_Up : Qt::Key_Down, Qt::ControlModifier);
            event = up ? "Ctrl+Up" : "Ctrl+Down";
            break;
        }
        }
        QWidget* now = QApplication::focusWidget();
        steps.append({event, form.display(), now != nullptr ? now->objectName() : QString()});
    }
    return steps;
}

} // namespace

// ---------------------------------------------------------------------------
// Run in a child on one configured screen that does not hold the described
// form.

class CompactOnThisScreen : public QObject {
    Q_OBJECT

private slots:
    void opensWholeWithoutScrollBars();
    void longestTextsFitTheirPlaces();
    void messageBoxInsideTheScreen();
    void opensCentredAndStaysCentredThroughZoom();
    void groupWordsBreakOnlyBetweenGroups();
};

void CompactOnThisScreen::opensWholeWithoutScrollBars() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(form.frameGeometry()),
             qPrintable(describe(form.frameGeometry()) + " on " + describe(available)));
    QVERIFY(!anyScrollBarShown(form));
    QCOMPARE(form.size(),
             QSize(form.arrangement().ClientSize.Width, form.arrangement().ClientSize.Height));
    verifyWholeAndUnclipped(form);
    // The number is in view with bit 0 focused, as the window opens.
    QCOMPARE(QApplication::focusWidget(), bitButton(form, 0));
    if (const QByteArray folder = qgetenv("BITORAMA_PICTURE_DIR"); !folder.isEmpty())
        form.grab().save(QString::fromLocal8Bit(folder) + "/compact.png");
}

// With every bit set the total, the last power and the number word are at
// their longest; each rule's explanation in turn.
void CompactOnThisScreen::longestTextsFitTheirPlaces() {
    TForm1 form;
    showAndActivate(form);
    for (int n = 0; n < 63; ++n)
        clickThrough(form, bitButton(form, n));
    QCOMPARE(form.SumValueLabel->text(), QString("9.223.372.036.854.775.807"));
    for (int step = 0; step < 9; ++step) {
        verifyWholeAndUnclipped(form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
    }
    clickThrough(form, form.TestAllBitBtn);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    verifyWholeAndUnclipped(form);
}

// The compact window opens in the middle of the available area and stays
// there through every zoom step and Ctrl+0; at every step, the power
// labels of neighbouring columns stand apart by a gap a reader sees, at
// least a third of the "2"'s height.
void CompactOnThisScreen::opensCentredAndStaysCentredThroughZoom() {
    TForm1 form;
    showAndActivate(form);
    const QRect available = form.screen()->availableGeometry();
    const auto offCentre = [&] {
        const QRect frame = form.frameGeometry();
        const QPoint off = (frame.topLeft() - available.topLeft()) -
                           (available.bottomRight() - frame.bottomRight());
        return QString("%1 on %2, %3,%4 off the middle")
            .arg(describe(frame), describe(available))
            .arg(off.x())
            .arg(off.y());
    };
    const auto centred = [&] {
        const QRect frame = form.frameGeometry();
        const int left = frame.left() - available.left();
        const int right = available.right() - frame.right();
        const int top = frame.top() - available.top();
        const int bottom = available.bottom() - frame.bottom();
        return std::abs(left - right) <= 1 && std::abs(top - bottom) <= 1;
    };
    QVERIFY2(centred(), qPrintable("at open: " + offCentre()));
    const auto labelsApart = [&](const QString& when) {
        const LabelGap gap = narrowestLabelGap(*form.BitRow);
        const int least = (form.BitRow->powerLabelFont(0).pixelSize() + 2) / 3;
        QVERIFY2(gap.pixels >= least, qPrintable(QString("%1: %2 only %3 px apart, want %4")
                                                     .arg(when, gap.where)
                                                     .arg(gap.pixels)
                                                     .arg(least)));
    };
    labelsApart("at open");
    const auto press = [&](int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    };
    for (int step = 0; step < 5; ++step) {
        press(Qt::Key_Plus);
        QVERIFY2(available.contains(form.frameGeometry()), qPrintable(offCentre()));
        labelsApart(QString("at %1 %").arg(form.zoom()));
    }
    press(Qt::Key_0);
    QCOMPARE(form.zoom(), 100);
    QVERIFY2(centred(), qPrintable("after Ctrl+0 from 200 %: " + offCentre()));
    for (int step = 0; step < 5; ++step) {
        press(Qt::Key_Minus);
        labelsApart(QString("at %1 %").arg(form.zoom()));
        if (form.arrangement().Kind == bitorama::ArrangementKind::Compact)
            QVERIFY2(centred(), qPrintable(QString("at %1 %: ").arg(form.zoom()) + offCentre()));
    }
    press(Qt::Key_0);
    QVERIFY2(centred(), qPrintable("after Ctrl+0 from 50 %: " + offCentre()));
}

// The number word wraps only between two groups: laid out as the label
// lays it out, in its face, at its own width and narrower ones, no line
// ends with digits whose group name starts the next. Copied, the word
// keeps its ordinary spaces.
void CompactOnThisScreen::groupWordsBreakOnlyBetweenGroups() {
    TForm1 form;
    showAndActivate(form);
    for (int n : {62, 51, 40, 30, 18, 9, 8, 3})
        clickThrough(form, bitButton(form, n));
    QLabel* word = form.WordLabel;
    QVERIFY(word->wordWrap());
    const QString text = word->text();
    QStringList broken;
    int wrapped = 0;
    for (int width = word->contentsRect().width(); width >= 120; width -= 37) {
        QTextLayout layout(text, word->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        wrapped += lines.size() > 1 ? 1 : 0;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].back().isDigit() && lines[i + 1].front().isLetter())
                broken << QString("%1 px: \"%2\" / \"%3\"").arg(width).arg(lines[i], lines[i + 1]);
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join("; ")));
    QVERIFY(wrapped > 0);
    // The label as shown holds every line it needs.
    QVERIFY(word->heightForWidth(word->width()) <= word->height());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(form.numberMenu() != nullptr && form.numberMenu()->isVisible());
    form.numberMenu()->findChild<QAction*>("CopyWordAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(text).replace(QChar(0x00A0), ' '));
}

// A refusal opened by a window pushed against the screen's edge stays
// inside the screen.
void CompactOnThisScreen::messageBoxInsideTheScreen() {
    TForm1 form;
    showAndActivate(form);
    const QRect available = form.screen()->availableGeometry();
    form.move(available.right() - 100, available.bottom() - 60);
    QGuiApplication::clipboard()->setText("keine Zahl");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = form.findChild<QMessageBox*>("PasteMessage")) != nullptr &&
                box->isVisible());
    QTRY_VERIFY2(available.contains(box->frameGeometry()),
                 qPrintable(describe(box->frameGeometry()) + " on " + describe(available)));
    box->close();
}

// ---------------------------------------------------------------------------
// Run in a child with two screens: 1920 x 1080, and 1366 x 768 on its right.

class TwoScreens : public QObject {
    Q_OBJECT

private slots:
    void anotherScreenArrangesAnew();
    void bothArrangementsBehaveAlike();
};

QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name))
            return screen;
    }
    return nullptr;
}

// The window handed to another screen, as the window system does when it
// is dragged there; the window places itself inside it.
void moveToScreen(TForm1& form, QScreen* screen) {
    form.windowHandle()->setScreen(screen);
}

void TwoScreens::anotherScreenArrangesAnew() {
    QScreen* const large = screenNamed("large");
    QScreen* const laptop = screenNamed("laptop");
    QVERIFY(large != nullptr && laptop != nullptr);
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    const QImage described = form.grab().toImage();

    moveToScreen(form, laptop);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    QTRY_VERIFY(laptop->availableGeometry().contains(form.frameGeometry()));
    QVERIFY(!anyScrollBarShown(form));
    verifyWholeAndUnclipped(form);

    // Back on the large screen the described form returns, as it was.
    moveToScreen(form, large);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    QTRY_COMPARE(form.size(), QSize(1533, 469));
    QCOMPARE(form.grab().toImage(), described);
}

// The same walk of events in the described arrangement and in the compact
// one: after every step the same Display and the focus on the same control.
void TwoScreens::bothArrangementsBehaveAlike() {
    constexpr int Count = 1500;
    QList<Step> described;
    {
        TForm1 form;
        showAndActivate(form);
        QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
        described = walk(form, Count);
    }
    QList<Step> compact;
    {
        TForm1 form;
        showAndActivate(form);
        moveToScreen(form, screenNamed("laptop"));
        QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        compact = walk(form, Count);
    }
    // The walk went places: many totals, many controls focused, runs made.
    QSet<QString> totals, focused;
    int runs = 0;
    for (const Step& step : compact) {
        totals.insert(QString::fromStdString(step.display.SumValueLabel));
        focused.insert(step.focus);
        runs += step.display.RetryBtnEnabled ? 1 : 0;
    }
    QVERIFY2(totals.size() > 100, qPrintable(QString::number(totals.size())));
    QVERIFY2(focused.size() > 30, qPrintable(QString::number(focused.size())));
    QVERIFY(runs > 0);
    for (int i = 0; i < Count; ++i) {
        const QString where = QString("step %1 (%2)").arg(i).arg(described[i].event);
        QCOMPARE(compact[i].event, described[i].event);
        QVERIFY2(compact[i].display == described[i].display, qPrintable(where));
        QVERIFY2(compact[i].focus == described[i].focus,
                 qPrintable(where + ": " + compact[i].focus + " / " + described[i].focus));
    }
}

// ---------------------------------------------------------------------------

class TestWindowArrangement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compactOnSmallerScreens_data();
    void compactOnSmallerScreens();
    void followsAnotherScreen();
    void zoomKeysScaleTheWholeForm();
    void controlWheelZooms();
    void zoomIsKeptForTheNextStart();

private:
    QTemporaryDir Settings_;
};

// The zoom's setting goes to a folder of this test's own, never to the
// user's.
void TestWindowArrangement::initTestCase() {
    QVERIFY(keepSettingsIn(Settings_, "tst_window_arrangement"));
}

void TestWindowArrangement::compactOnSmallerScreens_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::newRow("1366x768") << QSize(1366, 768) << "1";
    QTest::newRow("1280x800") << QSize(1280, 800) << "1";
    QTest::newRow("1024x768") << QSize(1024, 768) << "1";
    QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << "1.5";
}

void TestWindowArrangement::compactOnSmallerScreens() {
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    runOnScreens("screen", screenEntry("screen", {0, 0}, screen), scale);
}

void TestWindowArrangement::followsAnotherScreen() {
    runOnScreens("two",
                 screenEntry("large", {0, 0}, {1920, 1080}) + "," +
                     screenEntry("laptop", {1920, 0}, {1366, 768}),
                 "1");
}

namespace {

// How wide the arrow of an up-down's button is drawn: its darkest pixels.
int arrowWidth(QToolButton* button) {
    const QImage image = button->grab().toImage();
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

} // namespace

// Ctrl + Plus, Minus and 0 step through the levels and back; the
// described form at 100 % is as it was.
void TestWindowArrangement::zoomKeysScaleTheWholeForm() {
    TForm1 form;
    showAndActivate(form);
    const QImage atStart = form.grab().toImage();
    QCOMPARE(form.zoom(), 100);
    const int arrowAtStart = arrowWidth(form.CtrlUpDown->upButton());
    QVERIFY(arrowAtStart > 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 110);
    // Room for the described form at 110 %: everything 10 % larger.
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    QTRY_COMPARE(form.size(), QSize(1686, 516));
    QCOMPARE(bitButton(form, 0)->size(), QSize(20, 28));
    QCOMPARE(form.SumValueLabel->font().pixelSize(), 21); // 19 px at 110 %
    QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));

    for (int press = 0; press < 3; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 175);
    // Not room for the described form at 175 %: the compact one, larger
    // by as much, whole inside the screen.
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    QTRY_VERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    QVERIFY(!anyScrollBarShown(form));
    QVERIFY(bitButton(form, 0)->width() >= 42);
    verifyWholeAndUnclipped(form);

    // At 200 % even the compact form is taller than the screen: the window
    // stays inside it and scrolls down, never sideways.
    for (int press = 0; press < 8; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 200);
    QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
    QTRY_VERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
    QVERIFY(form.findChild<QScrollBar*>("VerticalScrollBar")->isVisible());
    QVERIFY(!form.findChild<QScrollBar*>("HorizontalScrollBar")->isVisible());
    QVERIFY(bitButton(form, 0)->width() >= 48);
    // The selector's arrows grow with it, inside their buttons.
    for (QToolButton* arrow : {form.CtrlUpDown->upButton(), form.CtrlUpDown->downButton()}) {
        QVERIFY2(arrowWidth(arrow) >= 2 * arrowAtStart,
                 qPrintable(QString::number(arrowWidth(arrow))));
        QVERIFY(arrowWidth(arrow) < arrow->width());
    }

    for (int press = 0; press < 12; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 50);
    QTRY_COMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Described);
    QTRY_COMPARE(form.width(), 767);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 100);
    QTRY_COMPARE(form.size(), QSize(1533, 469));
    QCOMPARE(form.grab().toImage(), atStart);
}

void TestWindowArrangement::controlWheelZooms() {
    TForm1 form;
    showAndActivate(form);
    // A wheel over a control that takes none reaches the window (Qt passes
    // on only the platform's own wheel events, so this one goes there).
    // In eighths of a degree, as the platform reports it: a notch is 120.
    const auto turnBy = [](QWidget* over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPoint at = over->rect().center();
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    };
    const auto turn = [&](QWidget* over, int degrees, Qt::KeyboardModifiers modifiers) {
        turnBy(over, degrees * 8, modifiers);
    };
    turn(&form, 15, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 110);
    turn(&form, 30, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 150);
    turn(&form, -15, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 125);
    turn(&form, -15, Qt::NoModifier);
    QCOMPARE(form.zoom(), 125);

    // A touchpad: a notch in quarters makes one step once it is whole.
    for (int quarter = 1; quarter <= 3; ++quarter)
        turnBy(&form, 30, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 125);
    turnBy(&form, 30, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 150);
    // Half a notch on, then a whole one back: one step back.
    turnBy(&form, 60, Qt::ControlModifier);
    turnBy(&form, -120, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 125);
    turnBy(&form, -60, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 125);
    turnBy(&form, -60, Qt::ControlModifier);
    QCOMPARE(form.zoom(), 110);
}

void TestWindowArrangement::zoomIsKeptForTheNextStart() {
    {
        TForm1 form;
        bitorama::RememberZoom(form);
        QCOMPARE(form.zoom(), 100);
        showAndActivate(form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form.zoom(), 125);
    }
    QVERIFY(QFile::exists(QSettings().fileName()));
    QVERIFY(QSettings().fileName().startsWith(Settings_.path()));
    {
        TForm1 form;
        bitorama::RememberZoom(form);
        QCOMPARE(form.zoom(), 125);
        showAndActivate(form);
        // Compact at 125 %: as wide as the screen allows.
        QCOMPARE(form.arrangement().Kind, bitorama::ArrangementKind::Compact);
        QTRY_VERIFY(form.width() >= 1910);
        QVERIFY(form.screen()->availableGeometry().contains(form.frameGeometry()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    }
    TForm1 form;
    bitorama::RememberZoom(form);
    QCOMPARE(form.zoom(), 100);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QByteArray child = qgetenv("BITORAMA_ARRANGEMENT_CHILD");
    if (child == "screen") {
        CompactOnThisScreen test;
        return QTest::qExec(&test, argc, argv);
    }
    if (child == "two") {
        TwoScreens test;
        return QTest::qExec(&test, argc, argv);
    }
    TestWindowArrangement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_arrangement.moc"
