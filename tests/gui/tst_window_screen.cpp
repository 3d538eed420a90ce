// What is really on the screen after events: the window's contents as the
// platform holds them (QScreen::grabWindow), not a fresh rendering, so that
// a widget that fails to repaint after a change shows its old picture here.

#include "tform1.h"
#include "window_test_support.h"

#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

const QColor IndicatorGray(128, 128, 128);
const QColor IndicatorRed(255, 0, 0);

QImage onScreen(TForm1& form) {
    return form.screen()->grabWindow(form.winId()).toImage();
}

QRect inWindow(TForm1& form, const QWidget* widget) {
    return {widget->mapTo(&form, QPoint(0, 0)), widget->size()};
}

QColor circleCentre(TForm1& form, int n) {
    const QPoint centre =
        shapePointIn(form.BitShapes[static_cast<std::size_t>(n)], &form, QPoint(6, 32));
    return onScreen(form).pixelColor(centre);
}

// Pixels in the area that satisfy the test.
int count(TForm1& form, const QRect& area, const std::function<bool(QColor)>& test) {
    const QImage image = onScreen(form);
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return found;
}

bool isDark(QColor c) {
    return c.red() < 80 && c.green() < 80 && c.blue() < 80;
}
bool isGreen(QColor c) {
    return c.green() >= 100 && c.red() < 60 && c.blue() < 60;
}
bool isRed(QColor c) {
    return c.red() >= 200 && c.green() < 60 && c.blue() < 60;
}

// Every verdict text with its ink colour: "teilbar" green, "nicht" red.
QList<std::pair<QLabel*, bool>> verdicts(TForm1& form) {
    QList<std::pair<QLabel*, bool>> all;
    for (int k = 4; k <= 21; ++k)
        all.append({form.findChild<QLabel*>(QString("StaticText%1").arg(k)), k <= 12});
    return all;
}

} // namespace

class TestWindowScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void indicatorsAfterTogglesAndReset();
    void groupBoxFramesAndTitles();
    void verdictTextsAfterARun();
};

void TestWindowScreen::initTestCase() {
    TForm1 form;
    showAndActivate(form);
    QVERIFY(!onScreen(form).isNull()); // the platform can show what it holds
}

void TestWindowScreen::indicatorsAfterTogglesAndReset() {
    TForm1 form;
    showAndActivate(form);
    QTRY_COMPARE(circleCentre(form, 3), IndicatorGray);

    for (int n : {3, 40, 62, 0})
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QTest::mouseClick(bitButton(form, 40), Qt::LeftButton); // and off again
    for (int n : {3, 62, 0})
        QTRY_COMPARE(circleCentre(form, n), IndicatorRed);
    for (int n : {1, 40, 61})
        QTRY_COMPARE(circleCentre(form, n), IndicatorGray);

    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);
    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    for (int n : {0, 3, 62})
        QTRY_COMPARE(circleCentre(form, n), IndicatorGray);
}

// Each group box's etched frame: a dark line with a light one inside it,
// along both side edges below the title (the panel's own frame lies under
// the outermost column on the left, so that one proves nothing); and its
// title is drawn over the frame's top line.
void TestWindowScreen::groupBoxFramesAndTitles() {
    TForm1 form;
    showAndActivate(form);
    // Clicks repaint the boxes' insides; their frames and titles must stay.
    QTest::mouseClick(bitButton(form, 5), Qt::LeftButton);
    QTest::mouseClick(form.OKBtn, Qt::LeftButton);

    const QColor background = form.palette().color(QPalette::Window);
    for (QGroupBox* box : {form.GroupBox1, form.GroupBox2, form.GroupBox3}) {
        const QRect area = inWindow(form, box);
        for (int x : {area.left() + 1, area.right() - 1, area.right()}) {
            const QRect edge(x, area.top() + 20, 1, area.height() - 40);
            QTRY_COMPARE(count(form, edge, [&](QColor c) { return c != background; }),
                         edge.height());
        }
        const int titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->title());
        const QRect title(area.left() + 8, area.top(), titleWidth + 4, 14);
        QTRY_VERIFY2(count(form, title, isDark) > 4 * box->title().size(),
                     qPrintable(box->objectName()));
    }
}

void TestWindowScreen::verdictTextsAfterARun() {
    TForm1 form;
    showAndActivate(form);
    for (int n : {1, 2}) // 6
        QTest::mouseClick(bitButton(form, n), Qt::LeftButton);
    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);

    // 6 is divisible by 2, 3 and 6 only.
    const QList<int> shown = {4, 5, 8, 15, 16, 18, 19, 20, 21};
    for (const auto& [label, green] : verdicts(form)) {
        const int k = label->objectName().mid(10).toInt();
        // Rows are 16 pixels apart and the texts 20 high: only the top 16
        // belong to this row alone.
        const QRect area = inWindow(form, label).adjusted(0, 0, 0, -4);
        if (shown.contains(k))
            QTRY_VERIFY2(count(form, area, green ? isGreen : isRed) > 20,
                         qPrintable(label->objectName()));
        else
            QTRY_VERIFY2(count(form, area, green ? isGreen : isRed) == 0,
                         qPrintable(label->objectName()));
    }

    QTest::mouseClick(form.RetryBtn, Qt::LeftButton);
    for (const auto& [label, green] : verdicts(form))
        QTRY_COMPARE(count(form, inWindow(form, label), green ? isGreen : isRed), 0);
}

QTEST_MAIN(TestWindowScreen)
#include "tst_window_screen.moc"
