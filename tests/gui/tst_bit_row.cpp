// The bit row on its own, without the rest of the window: its columns, the
// click it reports and the names it shows for each position.

#include "tbitrow.h"
#include "tbitshape.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

namespace {

QFont pixelFont(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

// A stand-in for the group box the row lives in.
struct RowFixture {
    QWidget box;
    TBitRow* row;

    RowFixture() {
        box.resize(1505, 225);
        row = new TBitRow(pixelFont(13), pixelFont(5), &box);
        box.show();
    }
    // The painted base ("2") or exponent of position n, as assistive
    // technology reports it.
    QAccessibleInterface* label(bool exponent, int n) const {
        const QList<QAccessibleInterface*> labels = powerLabels(row);
        const int index = (exponent ? 63 : 0) + n;
        return index < labels.size() ? labels[index] : nullptr;
    }
    QRect labelInBox(bool exponent, int n) const {
        return accessibleRectIn(label(exponent, n), &box);
    }
};

QRect inBox(const QWidget* widget, const QWidget* box) {
    return {widget->mapTo(box, QPoint(0, 0)), widget->size()};
}

} // namespace

class TestBitRow : public QObject {
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void creationOrderGivesTheTabOrder();
    void clickReportsThePosition();
    void namesFollowTheState();
    void indicatorOverAnyBackground_data();
    void indicatorOverAnyBackground();
};

void TestBitRow::columns_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("left"); // of the indicator
    QTest::newRow("position 0, rightmost") << 0 << 1473;
    QTest::newRow("position 1") << 1 << 1450;
    QTest::newRow("position 31") << 31 << 760;
    QTest::newRow("position 62, leftmost") << 62 << 47;
}

void TestBitRow::columns() {
    QFETCH(int, n);
    QFETCH(int, left);
    RowFixture f;
    const QString number = QString::number(n);

    QCOMPARE(f.row->shape(n)->objectName(), "BitShape" + number);
    QCOMPARE(shapeRectIn(f.row->shape(n), &f.box), QRect(left, 15, 13, 65));
    QCOMPARE(f.row->button(n)->objectName(), "BitButton" + number);
    QCOMPARE(inBox(f.row->button(n), &f.box), QRect(left - 3, 70, 18, 25));
    QCOMPARE(f.row->button(n)->text(), number);
    QVERIFY(f.label(false, n) != nullptr && f.label(true, n) != nullptr);
    QCOMPARE(f.labelInBox(false, n).topLeft(), QPoint(left - 3, 110));
    QCOMPARE(f.labelInBox(true, n).topLeft(), QPoint(left + 4, 105));
    QCOMPARE(f.label(false, n)->text(QAccessible::Name), QString("2"));
    QCOMPARE(f.label(true, n)->text(QAccessible::Name), number);
    for (const QObject* column :
         {static_cast<QObject*>(f.row->shape(n)), static_cast<QObject*>(f.row->button(n))})
        QCOMPARE(column->property("Tag").toInt(), n);
    // The indicator reports itself as a disabled graphic, a child of the
    // row, at its box, and is found there.
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(f.row);
    QAccessibleInterface* shape = QAccessible::queryAccessibleInterface(f.row->shape(n));
    QCOMPARE(shape->role(), QAccessible::Graphic);
    QCOMPARE(shape->parent(), row);
    QCOMPARE(row->child(row->indexOfChild(shape)), shape);
    QCOMPARE(accessibleRectIn(shape, &f.box), QRect(left, 15, 13, 65));
    QCOMPARE(row->childAt(shape->rect().center().x(), shape->rect().top() + 20), shape);
    QVERIFY(shape->state().disabled);
    QVERIFY(!shape->state().invisible);
    // Each label reports itself as a child of the row, exactly as large as
    // its text in its face, and is found where it is drawn.
    for (bool exponent : {false, true}) {
        QAccessibleInterface* label = f.label(exponent, n);
        QCOMPARE(label->parent(), row);
        QCOMPARE(row->child(row->indexOfChild(label)), label);
        const QFont font = pixelFont(exponent ? 5 : 13);
        const QFontMetricsF metrics(font);
        QCOMPARE(label->rect().size(),
                 QSize(qRound(metrics.horizontalAdvance(label->text(QAccessible::Name))),
                       qCeil(metrics.ascent()) + qCeil(metrics.descent())));
        QCOMPARE(row->childAt(label->rect().center().x(), label->rect().center().y()), label);
        QVERIFY(!label->state().invisible);
    }
    // The row covers its columns and nothing below the lowest label.
    QVERIFY(f.row->geometry().contains(f.labelInBox(false, n)));
    QCOMPARE(f.row->geometry().bottom(), f.labelInBox(false, n).bottom());
}

// Each kind of object is created for all positions before the next kind:
// 63 indicators, 63 buttons; the painted labels follow them in the row's
// accessible children, 63 bases, 63 exponents.
void TestBitRow::creationOrderGivesTheTabOrder() {
    RowFixture f;
    QStringList names;
    for (const QObject* child : f.row->children()) {
        if (qobject_cast<const TBitShape*>(child) != nullptr || child->isWidgetType())
            names.append(child->objectName());
    }
    QCOMPARE(names.size(), 2 * 63);
    const QString kinds[] = {"BitShape", "BitButton"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(names[i], kinds[i / 63] + QString::number(i % 63));

    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(f.row);
    QCOMPARE(row->childCount(), 4 * 63);
    for (int i = 0; i < 4 * 63; ++i) {
        QAccessibleInterface* child = row->child(i);
        const int n = i % 63;
        switch (i / 63) {
        case 0:
            QCOMPARE(child->object(), f.row->shape(n));
            break;
        case 1:
            QCOMPARE(child->object(), f.row->button(n));
            break;
        default:
            QCOMPARE(child->role(), QAccessible::StaticText);
            QCOMPARE(child->text(QAccessible::Name), i / 63 == 2 ? "2" : QString::number(n));
        }
    }

    QPushButton* next = f.row->button(0);
    for (int n = 1; n < 63; ++n) {
        next = qobject_cast<QPushButton*>(next->nextInFocusChain());
        QCOMPARE(next, f.row->button(n));
    }
}

void TestBitRow::clickReportsThePosition() {
    RowFixture f;
    QSignalSpy clicks(f.row, &TBitRow::bitClicked);
    for (int n : {7, 0, 62}) {
        QTest::mouseClick(f.row->button(n), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().at(0).toInt(), n);
        clicks.clear();
    }
}

// The row shows the names it is given on the position's own indicator and
// button.
void TestBitRow::namesFollowTheState() {
    RowFixture f;
    f.row->showState(40, QColor(255, 0, 0), "Bit 40, Wert 1.099.511.627.776, gesetzt",
                     "Bit 40 gesetzt");
    QCOMPARE(f.row->shape(40)->brushColor(), QColor(255, 0, 0));
    QCOMPARE(f.row->shape(40)->accessibleName(), QString("Bit 40 gesetzt"));
    QCOMPARE(f.row->button(40)->accessibleName(),
             QString("Bit 40, Wert 1.099.511.627.776, gesetzt"));
    QCOMPARE(f.row->shape(39)->accessibleName(), QString());
    f.row->showState(40, QColor(128, 128, 128), "Bit 40, Wert 1.099.511.627.776, nicht gesetzt",
                     "Bit 40 nicht gesetzt");
    QCOMPARE(f.row->shape(40)->brushColor(), QColor(128, 128, 128));
    QCOMPARE(f.row->button(40)->accessibleName(),
             QString("Bit 40, Wert 1.099.511.627.776, nicht gesetzt"));
}

void TestBitRow::indicatorOverAnyBackground_data() {
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("gradient");
    const QColor gray(128, 128, 128);
    const QColor red(255, 0, 0);
    const QColor face(239, 239, 239);
    QTest::newRow("gray on the button face") << face << gray << false;
    QTest::newRow("red on the button face") << face << red << false;
    QTest::newRow("gray on white") << QColor(Qt::white) << gray << false;
    QTest::newRow("red on dark") << QColor(40, 40, 40) << red << false;
    QTest::newRow("red on a gradient") << face << red << true;
}

// The indicator is a 13 px circle, antialiased against what lies beneath,
// filled with its colour and outlined in black, whichever background its
// window has and however often another indicator was shown before.
void TestBitRow::indicatorOverAnyBackground() {
    QFETCH(QColor, background);
    QFETCH(QColor, fill);
    QFETCH(bool, gradient);

    RowFixture f;
    f.box.setAutoFillBackground(true);
    QPalette palette = f.box.palette();
    const QRect box = shapeRectIn(f.row->shape(7), &f.box);
    QLinearGradient ramp(box.topLeft() + QPoint(0, 26), box.topLeft() + QPoint(13, 39));
    ramp.setColorAt(0, background);
    ramp.setColorAt(1, QColor(0, 0, 160));
    palette.setBrush(QPalette::Window, gradient ? QBrush(ramp) : QBrush(background));
    f.box.setPalette(palette);
    f.row->showState(7, fill, "Bit 7", "Bit 7");

    // The circle's square, in the middle of the 13 x 65 box.
    const QRect circle(box.left(), box.top() + 26, 13, 13);
    QImage expected(circle.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        painter.translate(-circle.topLeft());
        painter.fillRect(circle, palette.brush(QPalette::Window));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill);
        painter.drawEllipse(QRectF(circle.left() + 0.5, circle.top() + 0.5, 12, 12));
    }
    for (int round = 0; round < 2; ++round) {
        const QImage shown = f.box.grab(circle).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, expected);
    }
}

QTEST_MAIN(TestBitRow)
#include "tst_bit_row.moc"
