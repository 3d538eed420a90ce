// Where the window opens and which scroll bars it needs, for work areas and
// window-manager frames no test platform reports: the offscreen platform and
// a bare X server give windows no frame. (tst_window_manager starts the
// program under a real window manager.)

#include "window_placement.h"

#include <QTest>

Q_DECLARE_METATYPE(QMargins)

namespace {

// Qt's rounding of a device length or a logical coordinate.
int qtRounded(double value) {
    return qRound(value);
}

constexpr int StatusBar = 19;
constexpr int Extent = 16;
const bitorama::WindowDesign Design{QPoint(70, 233), QSize(1533, 469), StatusBar, Extent, {}};
const QSize Content(1533, 450); // the client area above the status bar

} // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void placesTheFrameInsideTheWorkArea_data();
    void placesTheFrameInsideTheWorkArea();
    void placesTheFrameInsideOnScaledScreens_data();
    void placesTheFrameInsideOnScaledScreens();
    void scrollBarsCallForEachOther_data();
    void scrollBarsCallForEachOther();
    void centresAnotherArrangement_data();
    void centresAnotherArrangement();
    void placesAgainOnResize_data();
    void placesAgainOnResize();
    void openingWatchSettles_data();
    void openingWatchSettles();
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

// A screen and a frame in device pixels, as the window manager draws them,
// reported to the program the way Qt reports them at a scale factor: every
// length divided by the factor and rounded. The frame the placement leads to
// is checked in device pixels.
void TestWindowPlacement::placesTheFrameInsideOnScaledScreens_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("deviceFrame"); // empty: only whole inside

    const QMargins openbox(1, 20, 1, 5);
    const QMargins xfwm4(5, 29, 5, 5);
    QTest::newRow("1920x1080 at 100 %: as designed")
        << QSize(1920, 1080) << openbox << 1.0 << QRect(70, 233, 1535, 494);
    // The sides' single pixels read as 1 logical pixel each, the bottom's 5
    // as 3 (2.5 rounded up): the frame is placed with 2 and 6 device pixels
    // and the work area taken as 2559 wide, for a width of 1280 logical
    // pixels may stand for 2559 device pixels as well.
    QTest::newRow("2560x1440 at 200 %, openbox")
        << QSize(2560, 1440) << openbox << 2.0 << QRect(1, 442, 2556, 995);
    QTest::newRow("2560x1440 at 200 %, xfwm4")
        << QSize(2560, 1440) << xfwm4 << 2.0 << QRect(1, 433, 2556, 1004);
    // The designed frame position with the frame's 2 logical pixels at the
    // side: the client area at 71 logical, 142 device pixels.
    QTest::newRow("3840x2160 at 200 %: as designed")
        << QSize(3840, 2160) << openbox << 2.0 << QRect(141, 466, 3068, 963);
    // 1 device pixel is 0 logical ones: still counted as up to 1.
    QTest::newRow("3840x2160 at 300 %: the sides read as no frame")
        << QSize(3840, 2160) << openbox << 3.0 << QRect();
    QTest::newRow("1024x768 at 300 %") << QSize(1024, 768) << openbox << 3.0 << QRect();
    // 1366 / 1.75 = 780.6: 781 logical pixels, 1366.75 device pixels.
    QTest::newRow("1366x768 at 175 %: the screen's width rounded up")
        << QSize(1366, 768) << openbox << 1.75 << QRect();
    QTest::newRow("1366x768 at 150 %") << QSize(1366, 768) << openbox << 1.5 << QRect();
    QTest::newRow("1366x768 at 125 %") << QSize(1366, 768) << xfwm4 << 1.25 << QRect();
    QTest::newRow("1920x1080 at 125 %") << QSize(1920, 1080) << openbox << 1.25 << QRect();
    QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << xfwm4 << 1.5 << QRect();
    QTest::newRow("2560x1440 at 175 %") << QSize(2560, 1440) << openbox << 1.75 << QRect();
    QTest::newRow("1024x768 at 100 %: moved sideways only")
        << QSize(1024, 768) << openbox << 1.0 << QRect(0, 233, 1024, 510);
}

void TestWindowPlacement::placesTheFrameInsideOnScaledScreens() {
    QFETCH(QSize, screen);
    QFETCH(QMargins, frame);
    QFETCH(double, factor);
    QFETCH(QRect, deviceFrame);

    const auto logical = [factor](int device) { return qtRounded(device / factor); };
    const auto device = [factor](int logical) { return qtRounded(logical * factor); };
    const QRect workArea(0, 0, logical(screen.width()), logical(screen.height()));
    const QMargins reported(logical(frame.left()), logical(frame.top()), logical(frame.right()),
                            logical(frame.bottom()));

    const bitorama::WindowPlacement placement =
        bitorama::PlaceWindow(workArea, reported, Design, {factor, QPoint()});
    const QPoint client = placement.framePosition + QPoint(reported.left(), reported.top());
    const QRect onScreen =
        QRect(device(client.x()), device(client.y()), device(placement.clientSize.width()),
              device(placement.clientSize.height()))
            .marginsAdded(frame);
    QVERIFY2(QRect(QPoint(0, 0), screen).contains(onScreen),
             qPrintable(QString("frame %1,%2 %3x%4")
                            .arg(onScreen.x())
                            .arg(onScreen.y())
                            .arg(onScreen.width())
                            .arg(onScreen.height())));
    QVERIFY(bitorama::FrameInside(workArea, reported, QRect(client, placement.clientSize),
                                  {factor, QPoint()}));
    if (!deviceFrame.isEmpty())
        QCOMPARE(onScreen, deviceFrame);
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

// A window in another arrangement or zoom than the designed one stands
// with its frame centred on the point given: the work area's middle when it
// opens, its own middle on a zoom step; as near as the work area allows.
void TestWindowPlacement::centresAnotherArrangement_data() {
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("framePosition");
    QTest::addColumn<QSize>("clientSize");

    const QMargins none;
    const QMargins openbox(4, 22, 4, 4);
    QTest::newRow("1024x768, compact 1024x653: in the middle, not against the bottom")
        << QRect(0, 0, 1024, 768) << none << QSize(1024, 653) << QPoint(512, 384) << QPoint(0, 58)
        << QSize(1024, 653);
    QTest::newRow("1366x768 above a panel, with a frame")
        << QRect(0, 0, 1366, 740) << openbox << QSize(1358, 600) << QPoint(683, 370)
        << QPoint(0, 57) << QSize(1358, 600);
    QTest::newRow("work area below a top panel: its own middle")
        << QRect(0, 300, 1920, 780) << none << QSize(800, 400) << QPoint(960, 690)
        << QPoint(560, 490) << QSize(800, 400);
    QTest::newRow("a middle near the edge: the frame kept inside")
        << QRect(0, 0, 1024, 768) << openbox << QSize(600, 400) << QPoint(100, 700)
        << QPoint(0, 342) << QSize(600, 400);
    QTest::newRow("larger than the work area: as large as it, scrolling")
        << QRect(0, 0, 640, 480) << openbox << QSize(640, 900) << QPoint(320, 240) << QPoint(0, 0)
        << QSize(632, 454);
    QTest::newRow("the designed size fits at its place, but a centre is given")
        << QRect(0, 0, 1920, 1080) << none << QSize(1533, 469) << QPoint(960, 540)
        << QPoint(194, 306) << QSize(1533, 469);
}

void TestWindowPlacement::centresAnotherArrangement() {
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(QSize, client);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, framePosition);
    QFETCH(QSize, clientSize);

    const bitorama::WindowDesign design{QPoint(70, 233), client, StatusBar, Extent, centre};
    const bitorama::WindowPlacement placement = bitorama::PlaceWindow(workArea, frame, design);
    QCOMPARE(placement.framePosition, framePosition);
    QCOMPARE(placement.clientSize, clientSize);
    QVERIFY(workArea.contains(QRect(placement.framePosition, clientSize.grownBy(frame))));
}

// Whether a placed window is placed again when it is resized: when it is
// larger than the room its frame leaves, or its controls are arranged for
// a wider room.
void TestWindowPlacement::placesAgainOnResize_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("arranged");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<bool>("again");

    QTest::newRow("as designed on a large screen")
        << QSize(1533, 469) << QSize(1533, 469) << QSize(1912, 1054) << false;
    QTest::newRow("handed back its designed size on a small screen")
        << QSize(1533, 469) << QSize(1016, 650) << QSize(1016, 742) << true;
    QTest::newRow("taller than the room the frame leaves")
        << QSize(1016, 760) << QSize(1016, 760) << QSize(1016, 742) << true;
    QTest::newRow("arranged for a wider room than the frame leaves")
        << QSize(1000, 600) << QSize(1024, 600) << QSize(1016, 742) << true;
    QTest::newRow("arranged for the room, scrolling down")
        << QSize(1016, 742) << QSize(1016, 900) << QSize(1016, 742) << false;
    QTest::newRow("exactly the room")
        << QSize(1016, 742) << QSize(1016, 742) << QSize(1016, 742) << false;
}

void TestWindowPlacement::placesAgainOnResize() {
    QFETCH(QSize, client);
    QFETCH(QSize, arranged);
    QFETCH(QSize, room);
    QFETCH(bool, again);
    QCOMPARE(bitorama::PlaceAgainOnResize(client, arranged, room), again);
}

// The watch over an opening window, look by look: "i" a known frame
// inside the work area, "o" a frame outside it (placed again), "-" no
// frame known yet; the looks it answers "again" at and the look it ends at.
void TestWindowPlacement::openingWatchSettles_data() {
    QTest::addColumn<QString>("looks");
    QTest::addColumn<QList<int>>("placedAgain");
    QTest::addColumn<int>("endsAt"); // -1: still watching after the last look

    QTest::newRow("framed at once: ten looks inside") << QString(10, 'i') << QList<int>{} << 10;
    QTest::newRow("nine inside are not yet settled") << QString(9, 'i') << QList<int>{} << -1;
    QTest::newRow("no frame yet: inside without a frame does not count")
        << QString(20, '-') << QList<int>{} << -1;
    QTest::newRow("framed late, outside once: counted again from there")
        << QString("---iiio") + QString(10, 'i') << QList<int>{7} << 17;
    QTest::newRow("never framed: ends after 200 looks") << QString(200, '-') << QList<int>{} << 200;
    QTest::newRow("a window manager that keeps moving it: placed each time, ends at 200")
        << QString("io").repeated(100) <<
        [] {
            QList<int> even;
            for (int look = 2; look <= 200; look += 2)
                even << look;
            return even;
        }()
        << 200;
}

void TestWindowPlacement::openingWatchSettles() {
    QFETCH(QString, looks);
    QFETCH(QList<int>, placedAgain);
    QFETCH(int, endsAt);
    bitorama::OpeningWatch watch;
    QList<int> again;
    int ended = -1;
    for (int i = 0; i < looks.size() && ended < 0; ++i) {
        const QChar look = looks[i];
        const bitorama::OpeningWatch::Step step = watch.look(look != '-', look != 'o');
        if (step.placeAgain)
            again << i + 1;
        if (step.done)
            ended = i + 1;
    }
    QCOMPARE(again, placedAgain);
    QCOMPARE(ended, endsAt);
}

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"
