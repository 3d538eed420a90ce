// The window at twice the scale (QT_SCALE_FACTOR=2), as on a high-density
// screen: it keeps its logical layout and is drawn at the screen's own
// resolution, not magnified from a picture of half the size. The picture
// is written beside the test program as bitorama-2x.png.

#include "tform1.h"
#include "tstatusbar.h"
#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int Scale = 2;

// Detail finer than a logical pixel: a magnified picture is made of uniform
// Scale x Scale blocks, so count the blocks of the logical rectangle (in
// window coordinates) whose device pixels are not all alike.
int finerThanLogicalPixels(const QImage& image, const QRect& logical) {
    int detailed = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y) {
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb first = image.pixel(Scale * x, Scale * y);
            bool uniform = true;
            for (int dy = 0; dy < Scale && uniform; ++dy) {
                for (int dx = 0; dx < Scale && uniform; ++dx)
                    uniform = image.pixel(Scale * x + dx, Scale * y + dy) == first;
            }
            detailed += uniform ? 0 : 1;
        }
    }
    return detailed;
}

QRect inWindow(TForm1& form, QWidget* widget) {
    return {widget->mapTo(&form, QPoint(0, 0)), widget->size()};
}

} // namespace

class TestWindowScaled : public QObject {
    Q_OBJECT

private slots:
    void drawnAtTwiceTheResolution();
};

void TestWindowScaled::drawnAtTwiceTheResolution() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), qreal(Scale));
    QCOMPARE(form.size(), QSize(1533, 469)); // the logical layout is unchanged
    for (int n : {0, 1, 2, 40, 62})
        QTest::mouseClick(form.findChild<QPushButton*>(QString("BitButton%1").arg(n)),
                          Qt::LeftButton);

    const QPixmap grabbed = form.grab();
    QCOMPARE(grabbed.devicePixelRatio(), qreal(Scale));
    const QImage image = grabbed.toImage();
    QCOMPARE(image.size(), Scale * form.size());
    QVERIFY(image.save(QCoreApplication::applicationDirPath() + "/bitorama-2x.png"));

    // Texts, the circles, the bit buttons and the picture buttons all carry
    // detail at device resolution: the edges of glyphs and outlines cross at
    // least a quarter as many blocks as the region is wide, where a
    // magnified picture would have none.
    QWidget* bit40 = form.findChild<QPushButton*>("BitButton40");
    const QList<std::pair<const char*, QRect>> regions = {
        {"SumValueLabel", inWindow(form, form.SumValueLabel)},
        {"NoteLabel1", inWindow(form, form.NoteLabel1)},
        {"BitShape40", shapeRectIn(form.BitShapes[40], &form)},
        {"BitButton40", inWindow(form, bit40)},
        {"OKBtn", inWindow(form, form.OKBtn)},
        {"status panel 1", inWindow(form, form.StatusBar1->panel(1))},
    };
    for (const auto& [name, region] : regions) {
        const int detailed = finerThanLogicalPixels(image, region);
        QVERIFY2(detailed > region.width() / 4,
                 qPrintable(QString("%1: %2 detailed blocks").arg(name).arg(detailed)));
    }

    // The circle of a set position is red in its middle, at device pixels.
    const QPoint centre = Scale * shapePointIn(form.BitShapes[40], &form, QPoint(6, 32));
    QCOMPARE(image.pixelColor(centre + QPoint(1, 1)), QColor(255, 0, 0));

    // The picture buttons have a picture drawn for this density.
    for (QPushButton* button : {form.OKBtn, form.TestAllBitBtn, form.RetryBtn, form.CloseBtn}) {
        const QSize logical = button->iconSize();
        const QPixmap picture = button->icon().pixmap(logical, qreal(Scale));
        QCOMPARE(picture.size(), Scale * logical);
        QCOMPARE(picture.devicePixelRatio(), qreal(Scale));
    }
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Scale));
    QApplication app(argc, argv);
    TestWindowScaled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_window_scaled.moc"
