// Where the window opens and which scroll bars it needs, for work areas and
// window-manager frames no test platform reports: the offscreen platform and
// a bare X server give windows no frame.

#include "window_placement.h"

#include <QTest>

Q_DECLARE_METATYPE(QMargins)

namespace {

constexpr int StatusBar = 19;
constexpr int Extent = 16;
const bitorama::WindowDesign Design{QPoint(70, 233), QSize(1533, 469), StatusBar, Extent};
const QSize Content(1533, 450); // the client area above the status bar

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void placesTheFrameInsideTheWorkArea_data();
    void placesTheFrameInsideTheWorkArea();
    void scrollBarsCallForEachOther_data();
    void scrollBarsCallForEachOther();
};

void TestWindowPlacement::placesTheFrameInsideTheWorkArea_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("framePosition");
    QTest::addColumn<QSize>("clientSize");

    const QMargins none;
    const QMargins openbox(4, 22, 4, 4);
    QTest::newRow("1920x1080 without a frame: as designed")
        << QRect(0, 0, 1920, 1080) << none << QPoint(70, 233) << QSize(1533, 469);
    QTest::newRow("1920x1080 with a frame: as designed")
        << QRect(0, 0, 1920, 1080) << openbox << QPoint(70, 233) << QSize(1533, 469);
    QTest::newRow("room for the client area but not for the frame's sides")
        << QRect(0, 0, 1610, 1080) << openbox << QPoint(69, 233) << QSize(1533, 469);
    QTest::newRow("room for the client area but not for the title bar")
        << QRect(0, 0, 1920, 720) << openbox << QPoint(70, 225) << QSize(1533, 469);
    QTest::newRow("1366x768 above a panel: scrolls sideways")
        << QRect(0, 0, 1366, 740) << QMargins(5, 29, 5, 5) << QPoint(0, 221) << QSize(1356, 485);
    QTest::newRow("work area right of a side panel")
        << QRect(100, 0, 1820, 1080) << openbox << QPoint(100, 233) << QSize(1533, 469);
    QTest::newRow("work area below a top panel")
        << QRect(0, 300, 1920, 780) << openbox << QPoint(70, 300) << QSize(1533, 469);
    QTest::newRow("2560x1440 at 200 %: 1280x720 logical")
        << QRect(0, 0, 1280, 720) << openbox << QPoint(0, 209) << QSize(1272, 485);
    QTest::newRow("640x480: both ways, the frame taken off")
        << QRect(0, 0, 640, 480) << openbox << QPoint(0, 0) << QSize(632, 454);
    QTest::newRow("1540x400: both ways, as large as the work area")
        << QRect(0, 0, 1540, 400) << none << QPoint(0, 0) << QSize(1540, 400);
}

void TestWindowPlacement::placesTheFrameInsideTheWorkArea() {
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, framePosition);
    QFETCH(QSize, clientSize);

    const bitorama::WindowPlacement placement = bitorama::PlaceWindow(workArea, frame, Design);
    QCOMPARE(placement.framePosition, framePosition);
    QCOMPARE(placement.clientSize, clientSize);
    // The whole frame lies inside the work area.
    QVERIFY(workArea.contains(QRect(placement.framePosition, clientSize.grownBy(frame))));
}

void TestWindowPlacement::scrollBarsCallForEachOther_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QSize>("viewport");

    QTest::newRow("as designed: none") << QSize(1533, 469) << false << false << QSize(1533, 450);
    QTest::newRow("narrower: horizontal") << QSize(1300, 600) << true << false << QSize(1300, 565);
    QTest::newRow("lower: vertical") << QSize(1700, 400) << false << true << QSize(1684, 381);
    QTest::newRow("the vertical bar's width calls for the horizontal one")
        << QSize(1540, 400) << true << true << QSize(1524, 365);
    QTest::newRow("the horizontal bar's height calls for the vertical one")
        << QSize(1400, 480) << true << true << QSize(1384, 445);
    QTest::newRow("wide enough for the content and the vertical bar")
        << QSize(1549, 400) << false << true << QSize(1533, 381);
}

void TestWindowPlacement::scrollBarsCallForEachOther() {
    QFETCH(QSize, client);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    QFETCH(QSize, viewport);

    const bitorama::ScrollBarNeed need =
        bitorama::NeededScrollBars(client, Content, StatusBar, Extent);
    QCOMPARE(need.horizontal, horizontal);
    QCOMPARE(need.vertical, vertical);
    QCOMPARE(need.viewport, viewport);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
