// The window on the desktops learners have: small and scaled screens, a
// window shrunk by hand, a dark desktop palette, and faces other than the
// designed ones.
//
// A screen of a given size and scale needs a platform started for it, so
// each row of the screen table runs this program once more as a child
// process on the offscreen platform configured with that one screen
// (BITORAMA_FIT_CHILD=screen); the faces check runs in a child whose
// fontconfig hides the Liberation and metric-compatible faces, and the dark
// desktop in a child of its own.

#include "tform1.h"
#include "tstatusbar.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace {

const QSize Design(1533, 469);
const QPoint DesignedPosition(70, 233);

QScrollBar* scrollBar(TForm1& form, Qt::Orientation orientation) {
    return form.findChild<QScrollBar*>(orientation == Qt::Horizontal ? "HorizontalScrollBar"
                                                                     : "VerticalScrollBar");
}

bool showing(QScrollBar* bar) {
    return bar != nullptr && bar->isVisible();
}

// The part of the client area where the controls can be seen: above the
// status bar and the horizontal scroll bar, left of the vertical one.
QRect visibleContent(TForm1& form) {
    QScrollBar* horizontal = scrollBar(form, Qt::Horizontal);
    QScrollBar* vertical = scrollBar(form, Qt::Vertical);
    const int right = showing(vertical) ? vertical->x() : form.width();
    const int bottom = showing(horizontal) ? horizontal->y() : form.StatusBar1->y();
    return {0, 0, right, bottom};
}

QRect inForm(TForm1& form, const QWidget* widget) {
    return {widget->mapTo(&form, QPoint(0, 0)), widget->size()};
}

// Where a widget can be seen: a status panel anywhere along the bar, any
// other control in the visible part of the client area.
bool inView(TForm1& form, const QWidget* widget) {
    const QRect area = inForm(form, widget);
    if (form.StatusBar1->isAncestorOf(widget))
        return area.left() >= 0 && area.right() < form.width();
    return visibleContent(form).contains(area);
}

// A click where a user would click: handed to the window at a point of the
// client area, so that Qt finds the widget under it.
void clickAt(TForm1& form, QPoint point) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, point);
}

// Scrolls as a user does, with clicks on the scroll bars' arrows, until the
// widget is in view. Returns whether it got there.
bool scrollToReach(TForm1& form, const QWidget* widget) {
    for (int click = 0; click < 200; ++click) {
        if (inView(form, widget))
            return true;
        const QRect area = inForm(form, widget);
        const QRect visible = visibleContent(form);
        QScrollBar* bar = nullptr;
        bool forward = false;
        if (area.left() < visible.left() || area.right() > visible.right()) {
            bar = scrollBar(form, Qt::Horizontal);
            forward = area.right() > visible.right();
        } else {
            bar = scrollBar(form, Qt::Vertical);
            forward = area.bottom() > visible.bottom();
        }
        if (!showing(bar))
            return false;
        const int extent = bar->orientation() == Qt::Horizontal ? bar->height() : bar->width();
        const int along =
            forward
                ? (bar->orientation() == Qt::Horizontal ? bar->width() : bar->height()) - extent / 2
                : extent / 2;
        const QPoint arrow = bar->orientation() == Qt::Horizontal ? QPoint(along, extent / 2)
                                                                  : QPoint(extent / 2, along);
        const int before = bar->value();
        clickAt(form, bar->mapTo(&form, arrow));
        if (bar->value() == before)
            return false; // at the end: it cannot be reached
    }
    return false;
}

// Reaches the widget by scrolling and clicks its middle through the window.
void reachAndClick(TForm1& form, QWidget* widget) {
    QVERIFY2(scrollToReach(form, widget), qPrintable(widget->objectName()));
    const QPoint middle = inForm(form, widget).center();
    QCOMPARE(form.childAt(middle), widget);
    clickAt(form, middle);
}

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage picture(TForm1& form) {
    return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return differing;
}

// The window's picture while another window is active.
void pictureWhileInactive(QImage& inactive) {
    TForm1 form;
    showAndActivate(form);
    QWidget other;
    other.setGeometry(0, 0, 50, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTRY_VERIFY(!form.isActiveWindow());
    inactive = picture(form);
}

// Runs this program again with the given environment; fails with its
// output unless it passes.
void runChild(const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
}

QProcessEnvironment childEnvironment(const char* kind) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BITORAMA_FIT_CHILD", kind);
    return environment;
}

} // namespace

// ---------------------------------------------------------------------------
// Run in a child on one configured screen; BITORAMA_EXPECT_BARS says which
// scroll bars the window must open with ("", "h", "v" or "hv").

class FitOnThisScreen : public QObject {
    Q_OBJECT

private slots:
    void opensWholeInsideTheAvailableArea();
    void everyControlCanBeReachedAndWorks();
    void focusBringsControlsIntoView();
    void wheelScrollsWhereverThereIsABar();
    void fitHoldsAgainstALateResize();
    void runShowsItsVerdicts();
};

void FitOnThisScreen::opensWholeInsideTheAvailableArea() {
    TForm1 form;
    showAndActivate(form);
    const QRect available = form.screen()->availableGeometry();
    QVERIFY2(available.contains(form.frameGeometry()),
             qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                            .arg(form.frameGeometry().x())
                            .arg(form.frameGeometry().y())
                            .arg(form.frameGeometry().width())
                            .arg(form.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));

    const QByteArray expected = qgetenv("BITORAMA_EXPECT_BARS");
    // A screen that does not hold the described form gets the compact one.
    const bool compact = qgetenv("BITORAMA_EXPECT_ARRANGEMENT") == "compact";
    QCOMPARE(form.arrangement().Kind,
             compact ? bitorama::ArrangementKind::Compact : bitorama::ArrangementKind::Described);
    QCOMPARE(showing(scrollBar(form, Qt::Horizontal)), expected.contains('h'));
    QCOMPARE(showing(scrollBar(form, Qt::Vertical)), expected.contains('v'));
    if (expected.isEmpty() && !compact) {
        // Nothing differs from the design, and nothing was added for it.
        QCOMPARE(form.size(), Design);
        QCOMPARE(form.pos(), DesignedPosition);
        QCOMPARE(form.findChild<QScrollBar*>(), nullptr);
        QCOMPARE(form.Panel1->pos(), QPoint(8, 8));
        QCOMPARE(form.StatusBar1->geometry(), QRect(0, 450, 1533, 19));
    } else {
        // As much of the design as the screen allows: where a dimension has
        // no scroll bar, the whole design fits in it.
        if (!expected.contains('v'))
            QCOMPARE(visibleContent(form).height(),
                     form.arrangement().ClientSize.Height - form.StatusBar1->height());
        QVERIFY(!visibleContent(form).intersects(form.StatusBar1->geometry()));
    }
    // Whatever was scrolled to at start, the focus is in view.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QVERIFY(inView(form, QApplication::focusWidget()));
}

void FitOnThisScreen::everyControlCanBeReachedAndWorks() {
    TForm1 form;
    showAndActivate(form);

    reachAndClick(form, bitButton(form, 0));
    QTRY_COMPARE(form.SumValueLabel->text(), QString("1"));
    reachAndClick(form, bitButton(form, 62));
    QTRY_COMPARE(form.HEXEdit->text(), QString("4000000000000001"));
    QVERIFY(scrollToReach(form, form.HEXEdit));
    QCOMPARE(form.childAt(inForm(form, form.HEXEdit).center()), form.HEXEdit);

    reachAndClick(form, form.TestAllBitBtn);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    reachAndClick(form, form.RetryBtn);
    QTRY_VERIFY(form.OKBtn->isEnabled());
    QCOMPARE(form.SumValueLabel->text(), QString("0"));
    reachAndClick(form, form.OKBtn);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QVERIFY(scrollToReach(form, form.CloseBtn));
    QCOMPARE(form.childAt(inForm(form, form.CloseBtn).center()), form.CloseBtn);

    // Every status panel can be brought into view, the right end as well
    // as the left.
    for (int i : {17, 0, 1, 3, 12, 16}) {
        const QLabel* panel = form.StatusBar1->panel(i);
        QVERIFY2(scrollToReach(form, panel), qPrintable(QString("panel %1").arg(i)));
    }
}

void FitOnThisScreen::focusBringsControlsIntoView() {
    TForm1 form;
    showAndActivate(form);
    bitButton(form, 62)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(inView(form, bitButton(form, 62)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), form.TestAllBitBtn);
    QTRY_VERIFY(inView(form, form.TestAllBitBtn));
    QTest::keyClick(form.TestAllBitBtn, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), form.OKBtn);
    QTRY_VERIFY(inView(form, form.OKBtn));
    bitButton(form, 0)->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(inView(form, bitButton(form, 0)));
}

// A window manager that answers the first placement late hands the window
// its designed size again after it was fitted; it is fitted once more.
void FitOnThisScreen::fitHoldsAgainstALateResize() {
    TForm1 form;
    showAndActivate(form);
    const QSize fitted = form.size();
    form.resize(Design);
    const QRect available = form.screen()->availableGeometry();
    QTRY_VERIFY(available.contains(form.frameGeometry()));
    QCOMPARE(form.size(), fitted);
}

// After a run, by mouse or by key, every verdict it shows is in view, with
// the total where the window holds both, however far it was scrolled.
void FitOnThisScreen::runShowsItsVerdicts() {
    TForm1 form;
    showAndActivate(form);
    QScrollBar* vertical = scrollBar(form, Qt::Vertical);
    const auto verdictsInView = [&form] {
        QRect together = inForm(form, form.SumValueLabel);
        int shown = 0;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (!label->isVisible() || !label->text().contains("teilbar durch"))
                continue;
            ++shown;
            together = together.united(inForm(form, label));
            if (!inView(form, label))
                return false;
        }
        const bool room = together.height() <= visibleContent(form).height();
        return shown > 0 && (!room || inView(form, form.SumValueLabel));
    };
    reachAndClick(form, form.TestAllBitBtn);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QTRY_VERIFY(verdictsInView());
    reachAndClick(form, form.RetryBtn);
    QTRY_VERIFY(form.OKBtn->isEnabled());
    // Alt+A from the bit row, at the top of the window.
    bitButton(form, 0)->setFocus(Qt::TabFocusReason);
    if (showing(vertical))
        vertical->setValue(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(form.RetryBtn->isEnabled());
    QTRY_VERIFY(verdictsInView());
}

// The wheel turned down over the client area scrolls down where there is a
// vertical bar, and sideways where there is only the horizontal one.
void FitOnThisScreen::wheelScrollsWhereverThereIsABar() {
    TForm1 form;
    showAndActivate(form);
    QScrollBar* horizontal = scrollBar(form, Qt::Horizontal);
    QScrollBar* vertical = scrollBar(form, Qt::Vertical);
    if (!showing(horizontal) && !showing(vertical))
        QSKIP("the design fits: nothing to scroll");
    QScrollBar* bar = showing(vertical) ? vertical : horizontal;
    bar->setValue(0);
    const QPoint over(visibleContent(form).center());
    QWheelEvent wheel(over, form.mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&form, &wheel);
    QVERIFY2(bar->value() > 0, bar->objectName().toLatin1());
}

// ---------------------------------------------------------------------------
// Run in a child whose fontconfig offers none of the designed faces nor
// their metric-compatible twins: the faces that stand in are wider.

class OtherFaces : public QObject {
    Q_OBJECT

private slots:
    void staticTextsHoldTheirTextsWhole();
    void statusPanelsHoldTheirLongestTexts();
};

void OtherFaces::staticTextsHoldTheirTextsWhole() {
    TForm1 form;
    showAndActivate(form);
    // Designed geometry of every static text.
    QList<std::pair<QString, QRect>> designed = {
        {"StaticText27", {8, 8, 355, 28}},     {"StaticText23", {1080, 16, 40, 18}},
        {"StaticText24", {1120, 16, 52, 18}},  {"StaticText25", {1328, 16, 110, 18}},
        {"StaticText26", {1448, 16, 46, 18}},  {"StaticText2", {8, 136, 184, 23}},
        {"StaticText1", {600, 136, 161, 23}},  {"StaticText3", {1088, 136, 399, 20}},
        {"StaticText22", {1200, 168, 26, 17}}, {"StaticText28", {8, 184, 103, 26}}};
    for (int d = 2; d <= 10; ++d) {
        designed.append(
            {QString("StaticText%1").arg(d + 2),
             d < 10 ? QRect(736, 8 + 16 * (d - 2), 101, 20) : QRect(728, 136, 108, 20)});
        designed.append(
            {QString("StaticText%1").arg(d + 11),
             d < 10 ? QRect(856, 8 + 16 * (d - 2), 132, 20) : QRect(856, 133, 139, 20)});
    }

    QList<QLabel*> texts;
    for (const auto& [name, rect] : designed) {
        auto* label = form.findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QVERIFY2(!QFontInfo(label->font()).family().startsWith("Liberation"),
                 "the designed face is still there");
        QVERIFY2(label->width() >= rect.width() && label->height() >= rect.height(),
                 qPrintable(name));
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(), qPrintable(name));
        QVERIFY2(metrics.height() <= label->height(), qPrintable(name));
        // Not cut off by the control that holds it.
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()), qPrintable(name));
        texts.append(label);
    }

    // No two texts on one line run into each other: with every verdict
    // shown and the values as at start, nor among the static texts once the
    // values are at their longest.
    const auto inkOf = [](const QLabel* label) {
        return QRect(
            label->pos(),
            QSize(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->height()));
    };
    const auto verifyApart = [&inkOf](const QList<QLabel*>& labels) {
        for (const QLabel* a : labels) {
            for (const QLabel* b : labels) {
                if (a == b || a->parentWidget() != b->parentWidget())
                    continue;
                const QRect inkA = inkOf(a), inkB = inkOf(b);
                // On one line: their middles closer than half a text's height.
                const bool oneLine = 2 * qAbs(inkA.center().y() - inkB.center().y()) <
                                     std::min(inkA.height(), inkB.height());
                QVERIFY2(!oneLine || !inkA.intersects(inkB),
                         qPrintable(a->objectName() + " runs into " + b->objectName()));
            }
        }
    };
    for (QLabel* label : texts)
        label->show();
    verifyApart(texts + QList<QLabel*>{form.SumValueLabel, form.PotenzLabel, form.WordLabel,
                                       form.NoteLabel1, form.NoteLabel2});
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    verifyApart(texts);
}

void OtherFaces::statusPanelsHoldTheirLongestTexts() {
    TForm1 form;
    showAndActivate(form);
    QVERIFY(!QFontInfo(form.StatusBar1->font()).family().startsWith("Liberation"));
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QCOMPARE(form.StatusBar1->panelText(1), QString("9.223.372.036.854.775.807"));
    QCOMPARE(form.StatusBar1->panelText(3), QString("4611686018427387904"));
    const QString clipped = clippedStatusPanel(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

// ---------------------------------------------------------------------------
// Run in a child, which the dark palette it sets cannot outlive.

class DarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void keepsTheDesignedLook();
};

// A desktop with a dark palette, also for single kinds of widget as
// platform themes set them, changes nothing in the window's picture.
void DarkDesktop::keepsTheDesignedLook() {
    QImage light;
    {
        TForm1 form;
        showAndActivate(form);
        light = picture(form);
    }
    QImage inactiveLight;
    pictureWhileInactive(inactiveLight);
    const QPalette dark = darkPalette();
    const char* const kinds[] = {"QPushButton", "QLineEdit",       "QLabel",    "QGroupBox",
                                 "QToolButton", "QAbstractButton", "QScrollBar"};
    QApplication::setPalette(dark);
    for (const char* kind : kinds)
        QApplication::setPalette(dark, kind);
    QImage underDark;
    {
        TForm1 form;
        showAndActivate(form);
        underDark = picture(form);
        form.resize(700, 300); // and its scroll bars too
        QTRY_VERIFY(showing(scrollBar(form, Qt::Horizontal)));
        const QImage scrolled = picture(form);
        const QRect bar = scrollBar(form, Qt::Horizontal)->geometry();
        const QColor middle = scrolled.pixelColor(bar.center());
        QVERIFY2(middle.lightness() > 150, qPrintable(middle.name()));
    }

    QCOMPARE(underDark.size(), light.size());
    const int differing = differingPixels(light, underDark);
    QVERIFY2(differing == 0, qPrintable(QString("%1 pixels differ").arg(differing)));

    // Nor while another window is active, where the inactive colours apply.
    QImage inactiveUnderDark;
    pictureWhileInactive(inactiveUnderDark);
    const int differingInactive = differingPixels(inactiveLight, inactiveUnderDark);
    QVERIFY2(differingInactive == 0,
             qPrintable(QString("%1 pixels differ while inactive").arg(differingInactive)));
    QCOMPARE(underDark.pixelColor(2, 2), QColor(0xef, 0xef, 0xef)); // the button face
}

// ---------------------------------------------------------------------------

class TestWindowFit : public QObject {
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void shrinkingScrollsInsteadOfCovering();
    void nothingShowsThroughTheStatusBar();
    void keysBringTheFocusIntoView();
    void darkPaletteKeepsTheDesignedLook();
    void disabledEditsShowTheirValuesInTheTextColour();
    void otherFacesClipNothing();
};

void TestWindowFit::fitsTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("bars");
    QTest::addColumn<QString>("arrangement");

    QTest::newRow("1366x768") << QSize(1366, 768) << "1"
                              << ""
                              << "compact";
    QTest::newRow("1280x800") << QSize(1280, 800) << "1"
                              << ""
                              << "compact";
    QTest::newRow("1024x768") << QSize(1024, 768) << "1"
                              << ""
                              << "compact";
    QTest::newRow("1920x1080, as designed") << QSize(1920, 1080) << "1"
                                            << ""
                                            << "described";
    QTest::newRow("1920x1080 at 125 %") << QSize(1920, 1080) << "1.25"
                                        << ""
                                        << "compact";
    QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << "1.5"
                                        << ""
                                        << "compact";
    QTest::newRow("3840x2160 at 200 %") << QSize(3840, 2160) << "2"
                                        << ""
                                        << "described";
    // Below the compact form's own height the client area scrolls.
    QTest::newRow("640x480, below the compact form's height") << QSize(640, 480) << "1"
                                                              << "v"
                                                              << "compact";
    QTest::newRow("1540x400, below the compact form's height") << QSize(1540, 400) << "1"
                                                               << "v"
                                                               << "compact";
}

void TestWindowFit::fitsTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(QString, bars);
    QFETCH(QString, arrangement);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile configuration(folder.filePath("screen.json"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(QString(R"({"screens": [{"name": "screen", "x": 0, "y": 0,
                                   "width": %1, "height": %2, "logicalDpi": 96,
                                   "logicalBaseDpi": 96, "dpr": 1}]})")
                            .arg(screen.width())
                            .arg(screen.height())
                            .toUtf8());
    configuration.close();

    QProcessEnvironment environment = childEnvironment("screen");
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName());
    environment.insert("QT_SCALE_FACTOR", scale);
    environment.insert("BITORAMA_EXPECT_BARS", bars);
    environment.insert("BITORAMA_EXPECT_ARRANGEMENT", arrangement);
    runChild(environment);
}

void TestWindowFit::shrinkingScrollsInsteadOfCovering() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.findChild<QScrollBar*>(), nullptr);

    // Never smaller than the least useful size.
    form.resize(10, 10);
    QTRY_COMPARE(form.size(), form.minimumSize());
    QVERIFY(form.minimumSize().width() >= form.GroupBox3->width());
    QVERIFY(form.minimumSize().height() >= form.GroupBox3->height());

    form.resize(700, 300);
    QTRY_COMPARE(form.size(), QSize(700, 300));
    QVERIFY(showing(scrollBar(form, Qt::Horizontal)));
    QVERIFY(showing(scrollBar(form, Qt::Vertical)));
    QCOMPARE(form.StatusBar1->geometry(), QRect(0, 281, 700, 19));
    QVERIFY(!visibleContent(form).intersects(form.StatusBar1->geometry()));
    QVERIFY(form.StatusBar1->sizeGrip()->isVisible());
    QCOMPARE(form.StatusBar1->sizeGrip()->geometry().right(), 699);
    // The wheel turned over the client area scrolls it, down and back up.
    // (A wheel over a control that takes none reaches the window; Qt passes
    // on only the platform's own wheel events, so this one goes there.)
    QScrollBar* vertical = scrollBar(form, Qt::Vertical);
    const auto turnWheel = [&form](int degrees) {
        const QPoint over(200, 100);
        QWheelEvent wheel(over, form.mapToGlobal(over), QPoint(), QPoint(0, degrees * 8),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&form, &wheel);
    };
    QCOMPARE(vertical->value(), 0);
    turnWheel(-15);
    QVERIFY(vertical->value() > 0);
    QCOMPARE(form.Panel1->y(), 8 - vertical->value());
    turnWheel(15);
    QCOMPARE(vertical->value(), 0);

    // Scrolled to the far corner: the run buttons and the last status panels
    // lie inside the visible part, the status bar still along the bottom.
    scrollBar(form, Qt::Horizontal)->setValue(scrollBar(form, Qt::Horizontal)->maximum());
    scrollBar(form, Qt::Vertical)->setValue(scrollBar(form, Qt::Vertical)->maximum());
    QVERIFY(inView(form, form.CloseBtn));
    QVERIFY(inView(form, form.StatusBar1->panel(17)));
    reachAndClick(form, form.OKBtn);
    QTRY_VERIFY(form.RetryBtn->isEnabled());

    // Back to a size the design fits: everything where it was designed.
    form.resize(1800, 600);
    QTRY_COMPARE(form.size(), QSize(1800, 600));
    QVERIFY(!showing(scrollBar(form, Qt::Horizontal)));
    QVERIFY(!showing(scrollBar(form, Qt::Vertical)));
    QCOMPARE(form.Panel1->pos(), QPoint(8, 8));
    QCOMPARE(form.StatusBar1->geometry(), QRect(0, 581, 1800, 19));
    QCOMPARE(form.StatusBar1->panel(0)->x(), 0);
}

// In a shrunk window the content lies behind the status bar; none of it may
// show between the scroll bar and the panels.
void TestWindowFit::nothingShowsThroughTheStatusBar() {
    TForm1 form;
    showAndActivate(form);
    form.resize(600, 400);
    QTRY_VERIFY(showing(scrollBar(form, Qt::Vertical)));
    scrollBar(form, Qt::Vertical)->setValue(60); // a rule's text behind the bar
    const QRect bar = form.StatusBar1->geometry();
    const QImage withContent = picture(form).copy(bar);
    form.Panel1->hide();
    const QImage withoutContent = picture(form).copy(bar);
    QCOMPARE(differingPixels(withContent, withoutContent), 0);
}

// Every key that moves the focus, or keeps it where it is, shows the focused
// control, also where the focus was scrolled out of view first.
void TestWindowFit::keysBringTheFocusIntoView() {
    TForm1 form;
    showAndActivate(form);
    form.resize(600, 400);
    QTRY_VERIFY(showing(scrollBar(form, Qt::Horizontal)));
    QScrollBar* horizontal = scrollBar(form, Qt::Horizontal);
    for (const auto& [start, key] : {std::pair{0, Qt::Key_End}, std::pair{62, Qt::Key_Home},
                                     std::pair{0, Qt::Key_Up}, std::pair{0, Qt::Key_Right}}) {
        bitButton(form, start)->setFocus(Qt::OtherFocusReason);
        // Scrolled away by hand, then the key.
        horizontal->setValue(start == 0 ? 0 : horizontal->maximum());
        QVERIFY(!inView(form, bitButton(form, start)));
        QTest::keyClick(QApplication::focusWidget(), key);
        QWidget* focus = QApplication::focusWidget();
        QTRY_VERIFY2(inView(form, focus), qPrintable(focus->objectName()));
    }
}

void TestWindowFit::darkPaletteKeepsTheDesignedLook() {
    runChild(childEnvironment("dark"));
}

void TestWindowFit::disabledEditsShowTheirValuesInTheTextColour() {
    TForm1 form;
    showAndActivate(form);
    QTest::mouseClick(bitButton(form, 3), Qt::LeftButton); // HEXEdit "8"
    for (QLineEdit* edit : {form.HEXEdit, form.CtrlEdit}) {
        QVERIFY(!edit->isEnabled());
        edit->setFocus();
        QVERIFY(!edit->hasFocus());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(accessible != nullptr);
        QVERIFY(accessible->state().disabled);

        // The darkest pixel of the value against the edit's background.
        const QImage image = edit->grab().toImage();
        const QColor background = image.pixelColor(image.width() - 4, image.height() / 2);
        QColor darkest = background;
        for (int y = 3; y < image.height() - 3; ++y) {
            for (int x = 3; x < image.width() - 3; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.lightness() < darkest.lightness())
                    darkest = pixel;
            }
        }
        QVERIFY2(
            contrast(darkest, background) >= 4.5,
            qPrintable(edit->objectName() + ": " + darkest.name() + " on " + background.name()));
        QCOMPARE(darkest, QColor(Qt::black));
    }
}

void TestWindowFit::otherFacesClipNothing() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile configuration(folder.filePath("fonts.conf"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    configuration.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>)" + folder.filePath("cache").toUtf8() +
                        R"(</cachedir>
  <selectfont>
    <rejectfont>
      <glob>/usr/share/fonts/truetype/liberation*</glob>
      <glob>/usr/share/fonts/*/urw-base35/*</glob>
      <glob>/usr/share/fonts/X11/*</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)");
    configuration.close();

    QProcessEnvironment environment = childEnvironment("faces");
    environment.insert("FONTCONFIG_FILE", configuration.fileName());
    runChild(environment);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QByteArray child = qgetenv("BITORAMA_FIT_CHILD");
    if (child == "screen") {
        FitOnThisScreen test;
        return QTest::qExec(&test, argc, argv);
    }
    if (child == "dark") {
        DarkDesktop test;
        return QTest::qExec(&test, argc, argv);
    }
    if (child == "faces") {
        OtherFaces test;
        return QTest::qExec(&test, argc, argv);
    }
    TestWindowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_fit.moc"
