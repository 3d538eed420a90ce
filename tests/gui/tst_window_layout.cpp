// The main window as it appears at start: geometry, captions, fonts and
// colours of the fixed controls, the status bar, the generated bit row, the
// starting state, and pictures of the rendered window.

#include "tbitshape.h"
#include "tform1.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeGrip>
#include <QTest>
#include <QtMath>

namespace {

const QColor DefaultColour; // invalid: the system's window-text colour
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
const QColor IndicatorGray(128, 128, 128);

enum Style { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// The bit row's columns are laid out in GroupBox1's client area.
QRect inGroupBox(const QWidget* widget) {
    const auto* box = widget->window()->findChild<QGroupBox*>("GroupBox1");
    return {widget->mapTo(box, QPoint(0, 0)), widget->size()};
}

QString captionOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    return QString();
}

} // namespace

class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void window();
    void fixedControls_data();
    void fixedControls();
    void controlFieldsCarryTheirNames();
    void startState();
    void statusPanels_data();
    void statusPanels();
    void statusPanelsShowTheirLongestTextsWhole();
    void onlyTheStatusBarFollowsResizing();
    void bitRow_data();
    void bitRow();
    void bitRowColumnsAgree();
    void renderedPictures();
};

void TestWindowLayout::window() {
    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.objectName(), QString("Form1"));
    QCOMPARE(form.windowTitle(), QString("Anwendung der Zifferkunde auf sehr große Zahlen"));
    QCOMPARE(form.size(), QSize(1533, 469));
    QCOMPARE(form.pos(), QPoint(70, 233));
    QVERIFY(form.autoFillBackground());
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    QCOMPARE(form.grab().toImage().pixelColor(2, 2), buttonFace);
    QVERIFY(form.minimumSize() != form.maximumSize()); // sizeable
    QCOMPARE(form.font().family(), QString("Liberation Sans"));
    QCOMPARE(form.font().pixelSize(), 11);
    // The status bar's small sans face, on every desktop the same.
    QCOMPARE(form.StatusBar1->font().family(), QString("Liberation Sans"));
    QCOMPARE(QFontInfo(form.StatusBar1->font()).family(), QString("Liberation Sans"));
    QCOMPARE(form.StatusBar1->font().pixelSize(), 11);
}

void TestWindowLayout::fixedControls_data() {
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family"); // empty: not checked
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("widthSlack"); // labels sized to a proportional text

    const QString serif = "Liberation Serif", mono = "Liberation Mono", sans = "Liberation Sans";
    auto row = [](const char* name, const char* parent, QRect geometry, const QString& caption,
                  const QString& family = QString(), int pixels = 0, int style = Plain,
                  const QColor& colour = DefaultColour, int widthSlack = 0) {
        QTest::newRow(name) << QString(parent) << geometry << caption << family << pixels << style
                            << colour << widthSlack;
    };

    row("Panel1", "Form1", {8, 8, 1521, 441}, "");
    row("GroupBox1", "Panel1", {0, 40, 1505, 225}, "Eingabe-Komplex", sans, 11);
    row("GroupBox2", "Panel1", {0, 272, 1233, 161}, "Prüfung auf Teilbarkeit", sans, 11);
    row("GroupBox3", "Panel1", {1256, 272, 249, 161}, "Programmsteuerung", sans, 11);
    row("StatusBar1", "Form1", {0, 450, 1533, 19}, "");

    row("StaticText27", "Panel1", {8, 8, 355, 28}, "Bitorama", serif, 21, BoldItalic, Maroon);
    row("StaticText23", "Panel1", {1080, 16, 40, 18}, "Erstellt:", serif, 11, BoldItalic, Green);
    row("StaticText24", "Panel1", {1120, 16, 52, 18}, "23.6.2023", serif, 11, BoldItalic, Green);
    row("StaticText25", "Panel1", {1328, 16, 110, 18}, "Aktueller Arbeitsstand:", serif, 11,
        BoldItalic, Red);
    row("StaticText26", "Panel1", {1448, 16, 46, 18}, "3.6.2024", serif, 11, BoldItalic, Red);

    row("StaticText2", "GroupBox1", {8, 136, 184, 23}, "Aktueller Gesamtwertwert:", serif, 16,
        BoldItalic);
    row("SumValueLabel", "GroupBox1", {200, 136, 11, 22}, "0", mono, 19, Bold);
    row("StaticText1", "GroupBox1", {600, 136, 161, 23}, "Aktueller Eingabewert:", serif, 16,
        BoldItalic);
    row("PotenzLabel", "GroupBox1", {760, 136, 11, 22}, "0", mono, 19, Bold);
    row("StaticText3", "GroupBox1", {1088, 136, 399, 20},
        "... wer mehr wissen will: https://www.example.org/vorsaetze.html", serif, 13, BoldItalic,
        Navy);
    row("StaticText22", "GroupBox1", {1200, 168, 26, 17}, "HEX", sans, 11);
    row("HEXEdit", "GroupBox1", {1256, 160, 233, 26}, "0", mono, 16, Bold);
    row("StaticText28", "GroupBox1", {8, 184, 103, 26}, "Zahlwort:", mono, 19, Bold);
    row("WordLabel", "GroupBox1", {128, 184, 11, 22}, "0", mono, 19, BoldItalic);

    row("NoteLabel1", "GroupBox2", {40, 48, 349, 22},
        "jede gerade Zahl größer 0 ist durch 2 teilbar", serif, 19, BoldItalic, DefaultColour, 8);
    row("NoteLabel2", "GroupBox2", {40, 88, 310, 22}, "das Bit 0 muss den Binärwert 0 führen",
        serif, 19, BoldItalic, DefaultColour, 8);
    row("CtrlUpDown", "GroupBox2", {1176, 24, 17, 25}, "");
    row("CtrlEdit", "GroupBox2", {1192, 24, 25, 26}, "2", mono, 16, Bold);
    row("TestAllBitBtn", "GroupBox2", {1040, 80, 179, 25}, "&Alle", sans, 11);
    for (int d = 2; d <= 10; ++d) {
        const QRect yes = d < 10 ? QRect(736, 8 + 16 * (d - 2), 101, 20) : QRect(728, 136, 108, 20);
        const QRect no = d < 10 ? QRect(856, 8 + 16 * (d - 2), 132, 20) : QRect(856, 133, 139, 20);
        const QByteArray yesName = "StaticText" + QByteArray::number(d + 2);
        const QByteArray noName = "StaticText" + QByteArray::number(d + 11);
        row(yesName.constData(), "GroupBox2", yes, QString("teilbar durch %1!!!").arg(d), serif, 13,
            BoldItalic, Green);
        row(noName.constData(), "GroupBox2", no, QString("nicht teilbar durch %1!!!").arg(d), serif,
            13, BoldItalic, Red);
    }

    row("OKBtn", "GroupBox3", {16, 32, 217, 25}, "Teilbarkeiten prüfen", sans, 11);
    row("RetryBtn", "GroupBox3", {16, 80, 217, 25}, "&Wiederholen", sans, 11);
    row("CloseBtn", "GroupBox3", {16, 128, 217, 25}, "S&chließen", sans, 11);
}

void TestWindowLayout::fixedControls() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, style);
    QFETCH(QColor, colour);
    QFETCH(int, widthSlack);

    TForm1 form;
    showAndActivate(form);
    auto* widget = form.findChild<QWidget*>(QTest::currentDataTag());
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(captionOf(widget), caption);
    if (widthSlack == 0) {
        QCOMPARE(widget->geometry(), geometry);
    } else {
        // The hinted glyph widths of the replacement face differ slightly.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY2(qAbs(widget->width() - geometry.width()) <= widthSlack,
                 qPrintable(QString::number(widget->width())));
    }
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(QFontInfo(widget->font()).family(), family); // the face is really there
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(widget->font().bold(), (style & Bold) != 0);
        QCOMPARE(widget->font().italic(), (style & Italic) != 0);
    }
    const QColor expected =
        colour.isValid() ? colour : form.palette().color(QPalette::Active, QPalette::WindowText);
    QCOMPARE(widget->palette().color(QPalette::Active, QPalette::WindowText), expected);
    // Whatever is written in the control fits into it.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(caption) <= geometry.width(),
                 qPrintable(caption));
    }
}

void TestWindowLayout::controlFieldsCarryTheirNames() {
    TForm1 form;
    const QList<std::pair<const QObject*, QString>> fields = {
        {form.Panel1, "Panel1"},
        {form.GroupBox1, "GroupBox1"},
        {form.GroupBox2, "GroupBox2"},
        {form.GroupBox3, "GroupBox3"},
        {form.StatusBar1, "StatusBar1"},
        {form.StaticText1, "StaticText1"},
        {form.StaticText4, "StaticText4"},
        {form.StaticText12, "StaticText12"},
        {form.StaticText13, "StaticText13"},
        {form.StaticText21, "StaticText21"},
        {form.StaticText28, "StaticText28"},
        {form.SumValueLabel, "SumValueLabel"},
        {form.PotenzLabel, "PotenzLabel"},
        {form.WordLabel, "WordLabel"},
        {form.NoteLabel1, "NoteLabel1"},
        {form.NoteLabel2, "NoteLabel2"},
        {form.HEXEdit, "HEXEdit"},
        {form.CtrlEdit, "CtrlEdit"},
        {form.CtrlUpDown, "CtrlUpDown"},
        {form.TestAllBitBtn, "TestAllBitBtn"},
        {form.OKBtn, "OKBtn"},
        {form.RetryBtn, "RetryBtn"},
        {form.CloseBtn, "CloseBtn"},
        {form.BitShapes[0], "BitShape0"},
        {form.BitShapes[62], "BitShape62"},
    };
    for (const auto& [field, name] : fields) {
        QVERIFY2(field != nullptr, qPrintable(name));
        QCOMPARE(field->objectName(), name);
    }
}

void TestWindowLayout::startState() {
    TForm1 form;
    showAndActivate(form);

    for (QLabel* label : {form.SumValueLabel, form.PotenzLabel, form.WordLabel})
        QCOMPARE(label->text(), QString("0"));
    QCOMPARE(form.HEXEdit->text(), QString("0"));
    QCOMPARE(form.CtrlEdit->text(), QString("2"));
    QVERIFY(!form.HEXEdit->isEnabled());
    QVERIFY(!form.CtrlEdit->isEnabled());
    QCOMPARE(form.CtrlUpDown->position(), 2);
    QVERIFY(form.NoteLabel1->isVisible());
    QVERIFY(form.NoteLabel2->isVisible());

    for (int panel : {5, 7, 9, 11, 13, 15, 17})
        QCOMPARE(form.StatusBar1->panelText(panel), QString("0"));
    QCOMPARE(form.StatusBar1->panelText(1), QString());
    QCOMPARE(form.StatusBar1->panelText(3), QString());

    for (int k = 4; k <= 21; ++k) {
        auto* verdict = form.findChild<QLabel*>(QString("StaticText%1").arg(k));
        QVERIFY(verdict != nullptr);
        QVERIFY2(!verdict->isVisible(), qPrintable(verdict->text()));
    }

    QVERIFY(form.OKBtn->isEnabled());
    QVERIFY(form.TestAllBitBtn->isEnabled());
    QVERIFY(!form.RetryBtn->isEnabled());
    QVERIFY(form.CloseBtn->isEnabled());

    for (const TBitShape* shape : form.BitShapes)
        QCOMPARE(shape->brushColor(), IndicatorGray);

    auto* bit0 = form.findChild<QPushButton*>("BitButton0");
    QCOMPARE(QApplication::focusWidget(), bit0);

    // Every picture button shows a picture beside its caption.
    for (QPushButton* button : {form.OKBtn, form.RetryBtn, form.TestAllBitBtn, form.CloseBtn}) {
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(16, 16).toImage().isNull());
    }
}

void TestWindowLayout::statusPanels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    const QList<std::pair<int, QString>> panels = {{150, "Aktueller Gesamtwert"},
                                                   {150, ""},
                                                   {150, "letzte Zweierpotenz:"},
                                                   {150, ""},
                                                   {60, ""},
                                                   {50, "0"},
                                                   {60, "Trillionen"},
                                                   {50, "0"},
                                                   {60, "Billiarden"},
                                                   {50, "0"},
                                                   {60, "Billionen"},
                                                   {50, "0"},
                                                   {65, "Milliarden"},
                                                   {50, "0"},
                                                   {60, "Millionen"},
                                                   {50, "0"},
                                                   {60, "Tausend"},
                                                   {50, "0"}};
    int left = 0;
    for (int i = 0; i < panels.size(); ++i) {
        const QByteArray name = "panel " + QByteArray::number(i);
        QTest::newRow(name.constData()) << i << left << panels[i].first << panels[i].second;
        left += panels[i].first;
    }
    QTest::newRow("panel 18 takes the rest") << 18 << left << 1533 - left << QString();
}

void TestWindowLayout::statusPanels() {
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(QString, text);

    TForm1 form;
    showAndActivate(form);
    QCOMPARE(form.StatusBar1->panelCount(), 19);
    const QLabel* panel = form.StatusBar1->panel(index);
    QCOMPARE(panel->x(), left);
    QCOMPARE(panel->width(), width);
    QCOMPARE(panel->text(), text);
}

// With all 63 bits set every panel holds its longest text: the total
// "9.223.372.036.854.775.807" in panel 1 and 2^62 in panel 3. Each fits
// between the panel's frame and indent.
void TestWindowLayout::statusPanelsShowTheirLongestTextsWhole() {
    TForm1 form;
    showAndActivate(form);
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(form.findChild<QPushButton*>(QString("BitButton%1").arg(n)),
                          Qt::LeftButton);
    QCOMPARE(form.StatusBar1->panelText(1), QString("9.223.372.036.854.775.807"));
    QCOMPARE(form.StatusBar1->panelText(3), QString("4611686018427387904"));

    const QString clipped = clippedStatusPanel(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

void TestWindowLayout::onlyTheStatusBarFollowsResizing() {
    TForm1 form;
    showAndActivate(form);
    QVERIFY(form.StatusBar1->sizeGrip() != nullptr);
    QVERIFY(form.StatusBar1->sizeGrip()->isVisible());
    const QList<QWidget*> fixed = {form.Panel1,        form.OKBtn,        form.CloseBtn,
                                   form.SumValueLabel, form.BitShapes[0], form.CtrlUpDown};
    QList<QRect> before;
    for (QWidget* widget : fixed)
        before.append(widget->geometry());

    form.resize(1800, 600);
    QTRY_COMPARE(form.size(), QSize(1800, 600));
    QTRY_COMPARE(form.StatusBar1->geometry(), QRect(0, 581, 1800, 19));
    QCOMPARE(form.StatusBar1->panel(18)->width(), 1800 - form.StatusBar1->panel(18)->x());
    QCOMPARE(form.StatusBar1->sizeGrip()->geometry().right(), 1799);
    for (int i = 0; i < fixed.size(); ++i)
        QCOMPARE(fixed[i]->geometry(), before[i]);
}

void TestWindowLayout::bitRow_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("shapeLeft");
    QTest::addColumn<int>("buttonLeft");
    QTest::addColumn<int>("exponentLeft");

    QTest::newRow("position 0, rightmost") << 0 << 1473 << 1470 << 1477;
    QTest::newRow("position 1") << 1 << 1450 << 1447 << 1454;
    QTest::newRow("position 31") << 31 << 760 << 757 << 764;
    QTest::newRow("position 62, leftmost") << 62 << 47 << 44 << 51;
}

void TestWindowLayout::bitRow() {
    QFETCH(int, n);
    QFETCH(int, shapeLeft);
    QFETCH(int, buttonLeft);
    QFETCH(int, exponentLeft);

    TForm1 form;
    showAndActivate(form);
    const QString number = QString::number(n);

    auto* shape = form.findChild<TBitShape*>("BitShape" + number);
    QVERIFY(shape != nullptr);
    QCOMPARE(shape, form.BitShapes[static_cast<std::size_t>(n)]);
    QVERIFY(form.GroupBox1->isAncestorOf(shape));
    QCOMPARE(inGroupBox(shape), QRect(shapeLeft, 15, 13, 65));
    QCOMPARE(shape->brushColor(), IndicatorGray);
    QVERIFY(!shape->isEnabled());
    QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(shape->property("Tag").toInt(), n);

    auto* button = form.findChild<QPushButton*>("BitButton" + number);
    QVERIFY(button != nullptr);
    QVERIFY(form.GroupBox1->isAncestorOf(button));
    QCOMPARE(inGroupBox(button), QRect(buttonLeft, 70, 18, 25));
    QCOMPARE(button->text(), number);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->property("Tag").toInt(), n);

    // Base "2" and raised exponent, both exactly as large as their text.
    const struct {
        QString name;
        QString text;
        QPoint topLeft;
        int pixels;
    } labels[] = {{"BaseLabel" + number, "2", {buttonLeft, 110}, 13},
                  {"ExponentLabel" + number, number, {exponentLeft, 105}, 5}};
    for (const auto& expected : labels) {
        auto* label = form.findChild<QLabel*>(expected.name);
        QVERIFY2(label != nullptr, qPrintable(expected.name));
        QVERIFY(form.GroupBox1->isAncestorOf(label));
        QCOMPARE(label->text(), expected.text);
        QCOMPARE(inGroupBox(label).topLeft(), expected.topLeft);
        QCOMPARE(label->font().pixelSize(), expected.pixels);
        QCOMPARE(label->palette().color(QPalette::WindowText), Red);
        QCOMPARE(label->property("Tag").toInt(), n);
        const QFontMetricsF metrics(label->font());
        QCOMPARE(label->size(), QSize(qRound(metrics.horizontalAdvance(expected.text)),
                                      qCeil(metrics.ascent()) + qCeil(metrics.descent())));
    }
}

void TestWindowLayout::bitRowColumnsAgree() {
    TForm1 form;
    const auto buttons =
        form.GroupBox1->findChildren<QPushButton*>(QRegularExpression("^BitButton"));
    QCOMPARE(buttons.size(), 63);
    for (const QPushButton* button : buttons) {
        const int tag = button->property("Tag").toInt();
        QCOMPARE(button->objectName(), QString("BitButton%1").arg(tag));
        QCOMPARE(button->text(), QString::number(tag));
        const auto* exponent = form.findChild<QLabel*>(QString("ExponentLabel%1").arg(tag));
        QVERIFY(exponent != nullptr);
        QCOMPARE(exponent->text(), button->text());
        QCOMPARE(exponent->x() - button->x(), 7);
    }
}

// Writes the window at start and after composing 2^63 - 1 and running all
// nine tests as PNG files, and checks what they show where it matters.
void TestWindowLayout::renderedPictures() {
    TForm1 form;
    showAndActivate(form);
    const QString folder = QStringLiteral(BITORAMA_PICTURE_DIR);

    // Centre of the indicator circle of position n, in window coordinates.
    auto circleCentre = [&form](int n) {
        return form.BitShapes[static_cast<std::size_t>(n)]->mapTo(&form, QPoint(6, 32));
    };

    const QImage start = form.grab().toImage();
    QCOMPARE(start.size(), QSize(1533, 469));
    QVERIFY(start.save(folder + "/bitorama-start.png"));
    for (int n : {0, 31, 62})
        QCOMPARE(start.pixelColor(circleCentre(n)), IndicatorGray);

    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(form.findChild<QPushButton*>(QString("BitButton%1").arg(n)),
                          Qt::LeftButton);
    QTest::mouseClick(form.TestAllBitBtn, Qt::LeftButton);
    QTRY_VERIFY(form.RetryBtn->isEnabled());

    const QImage composed = form.grab().toImage();
    QVERIFY(composed.save(folder + "/bitorama-all-bits-all-tests.png"));
    for (int n : {0, 31, 62})
        QCOMPARE(composed.pixelColor(circleCentre(n)), Red);
    // The verdict for 7 now shows in green where it was hidden before.
    const QRect verdict7(form.StaticText9->mapTo(&form, QPoint(0, 0)), form.StaticText9->size());
    auto hasGreen = [&verdict7](const QImage& image) {
        for (int y = verdict7.top(); y <= verdict7.bottom(); ++y) {
            for (int x = verdict7.left(); x <= verdict7.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.green() >= 100 && pixel.red() < 60 && pixel.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!hasGreen(start));
    QVERIFY(hasGreen(composed));
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
