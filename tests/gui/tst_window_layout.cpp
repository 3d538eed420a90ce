// The main window as it appears at start: geometry, captions, fonts and
// colours of the fixed controls, the status bar, the generated bit row, the
// starting state, and pictures of the rendered window.

#include "form_qt.h"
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

#include <map>

namespace {

const QColor DefaultColour; // invalid: the system's window-text colour
const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
// Pure red is what every indicator circle shows once its bit is set, and the colour the larger
// base "2" must reach somewhere in its strokes.
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);
// Every indicator's brush at start, checked on all 63 shapes in startState and as the painted
// pixel at circle centres 0, 31 and 62.
const QColor IndicatorGray(128, 128, 128);

enum Style { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// The bit row's columns are laid out in GroupBox1's client area.
QRect inGroupBox(const QWidget* widget) {
    // Maps the widget's own origin into GroupBox1's coordinates and keeps its size, so the result
    // compares directly with a button rectangle of the form description.
    const auto* box = widget->window()->findChild<QGroupBox*>("GroupBox1");
    return {widget->mapTo(box, QPoint(0, 0)), widget->size()};
}

// The four classes share no widget, so the order of the casts does not matter; any other kind
// (frame, up-down, status bar) yields an empty string, so its description caption must be empty
// for fixedControls to pass.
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

// Each slot builds a fresh TForm1, so no state passes from one test or data row to the next.
class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void window();
    void fixedControls_data();
    void fixedControls();
    void controlFieldsCarryTheirNames();
    void tabChainFollowsTheDescription();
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
    // The grabbed pixel near the corner must be the palette's button face, which only holds if the
    // form fills its own background (checked just above).
    QCOMPARE(form.grab().toImage().pixelColor(2, 2), buttonFace);
    // Equal minimum and maximum sizes would make the window fixed, so unequal ones stand for a
    // resizable frame.
    QVERIFY(form.minimumSize() != form.maximumSize()); // sizeable
    QCOMPARE(form.font().family(), QString("Liberation Sans"));
    QCOMPARE(form.font().pixelSize(), 11);
    // The status bar's small sans face, on every desktop the same.
    QCOMPARE(form.StatusBar1->font().family(), QString("Liberation Sans"));
    // QFontInfo reports the face actually matched, so this fails if the font database substituted
    // another family for the one requested.
    QCOMPARE(QFontInfo(form.StatusBar1->font()).family(), QString("Liberation Sans"));
    QCOMPARE(form.StatusBar1->font().pixelSize(), 11);
}

// One row per control of the form description (whose rows tst_form checks
// against the design): the built widget must match its row in every field.
void TestWindowLayout::fixedControls_data() {
    QTest::addColumn<int>("row");
    const auto controls = bitorama::FormControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The row takes the control's name, so a failing row points at the control; only the index
        // travels, and fixedControls reads the description again by it.
        const QByteArray name = bitorama::TextOf(controls[i].Name).toUtf8();
        QTest::newRow(name.constData()) << static_cast<int>(i);
    }
}

void TestWindowLayout::fixedControls() {
    QFETCH(int, row);
    const bitorama::Control& control = bitorama::FormControls()[static_cast<std::size_t>(row)];
    using Kind = bitorama::ControlKind;

    TForm1 form;
    showAndActivate(form);
    // The form row checks the window itself; every other control is looked up by object name
    // anywhere below the form, since findChild searches recursively.
    QWidget* widget = control.Kind == Kind::Form
                          ? &form
                          : form.findChild<QWidget*>(bitorama::TextOf(control.Name));
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->objectName(), bitorama::TextOf(control.Name));
    if (control.Kind != Kind::Form)
        QCOMPARE(widget->parentWidget()->objectName(), bitorama::TextOf(control.Parent));

    // The class for the kind.
    const char* const classes[] = {"TForm1",    "QFrame",      "TGroupBox", "QLabel",    "QLabel",
                                   "QLineEdit", "QPushButton", "TUpDown",   "TStatusBar"};
    // The array is indexed by the kind's integer value, so its nine names must follow the enum's
    // member order; two kinds are both built as a plain QLabel.
    QCOMPARE(widget->metaObject()->className(), classes[static_cast<int>(control.Kind)]);

    // Place and size: a fitted label sits at its place and is as large as its
    // text, which at start is the caption (the hinted glyph widths of the
    // replacement face differ slightly from the design's).
    const QRect geometry = bitorama::RectOf(control.Geometry);
    // A fitted label is checked loosely against the design and exactly against its text: with a
    // designed width of 100, a built width of 106 passes and one of 109 fails.
    if (control.Kind == Kind::FittedLabel) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY2(qAbs(widget->width() - geometry.width()) <= 8,
                 qPrintable(QString::number(widget->width())));
        QCOMPARE(widget->size(), bitorama::TextExtent(widget->font(), captionOf(widget)));
    } else if (control.Kind == Kind::Form) {
        // The description gives the form's client size as a rectangle at the origin; its screen
        // position is compared on its own with the designed frame position.
        QCOMPARE(QRect(QPoint(0, 0), widget->size()), geometry);
        QCOMPARE(widget->pos(), bitorama::PointOf(bitorama::DesignedFramePosition));
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }

    // Caption or title, with its accelerator; an edit or label its start text.
    const QString caption = bitorama::TextOf(control.Caption);
    // The form's caption is its window title; every other widget's is what captionOf reads.
    if (control.Kind == Kind::Form)
        QCOMPARE(widget->windowTitle(), caption);
    else
        QCOMPARE(captionOf(widget), caption);

    // Face: asked for and really there.
    const bitorama::Face& face = control.TextFace;
    // Both the requested family and, on the next line, the family really matched must equal the
    // description's face.
    QCOMPARE(widget->font().family(), bitorama::TextOf(face.Family));
    QCOMPARE(QFontInfo(widget->font()).family(), bitorama::TextOf(face.Family));
    QCOMPARE(widget->font().pixelSize(), face.PixelSize);
    QCOMPARE(widget->font().bold(), face.Bold);
    QCOMPARE(widget->font().italic(), face.Italic);

    // Where the description names no colour, the control must keep the form's own active
    // window-text colour, so any local palette change would fail here.
    const QColor expected = control.TextColour
                                ? bitorama::ColourOf(*control.TextColour)
                                : form.palette().color(QPalette::Active, QPalette::WindowText);
    QCOMPARE(widget->palette().color(QPalette::Active, QPalette::WindowText), expected);

    QCOMPARE(widget->accessibleName(), bitorama::TextOf(control.AccessibleName));
    // A buddy is only ever given to labels in the description, and the next check also demands
    // that a label without one has none.
    if (!control.Buddy.empty())
        QCOMPARE(qobject_cast<QLabel*>(widget)->buddy()->objectName(),
                 bitorama::TextOf(control.Buddy));
    if (auto* label = qobject_cast<QLabel*>(widget))
        QCOMPARE(label->buddy() != nullptr, !control.Buddy.empty());
    QCOMPARE(widget->isVisible(), control.VisibleAtStart);
    QCOMPARE(widget->isEnabled(), control.EnabledAtStart);
    // Every push button on the form must be of the picture-button kind and carry an icon.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QVERIFY(control.Kind == Kind::PictureButton);
        QVERIFY(!button->icon().isNull());
    }
    // Whatever is written in a static text fits into it.
    if (control.Kind == Kind::StaticText) {
        // The caption's pixel advance in the widget's own font may not exceed the designed width,
        // so a longer text or larger face fails the row.
        QVERIFY2(QFontMetrics(widget->font()).horizontalAdvance(caption) <= geometry.width(),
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
    // A null field or one pointing at a widget of another name both fail, naming the field
    // concerned.
    for (const auto& [field, name] : fields) {
        QVERIFY2(field != nullptr, qPrintable(name));
        QCOMPARE(field->objectName(), name);
    }
}

// Tab runs through the controls in the order of their places in the
// description; nothing else takes the focus by Tab.
void TestWindowLayout::tabChainFollowsTheDescription() {
    TForm1 form;
    showAndActivate(form);
    // A std::map orders the names by tab place; emplace keeps the first of two equal places, so a
    // duplicate place drops a control and the comparison then fails.
    std::map<int, QString> places;
    for (const bitorama::Control& control : bitorama::FormControls()) {
        // Controls marked with NoTabPlace take no part in the described order.
        if (control.TabPlace != bitorama::NoTabPlace)
            places.emplace(control.TabPlace, bitorama::TextOf(control.Name));
    }
    for (const bitorama::BitColumn& column : bitorama::BitColumns())
        places.emplace(column.TabPlace, QString::fromStdString(column.ButtonName));
    QStringList described;
    for (const auto& [place, name] : places)
        described.append(name);

    QStringList chain;
    // The walk starts at BitButton0 and stops when the circular focus chain returns to it, so
    // BitButton0 must hold the smallest described place.
    QWidget* widget = bitButton(form, 0);
    do {
        // Only widgets that accept Tab focus are collected, and line edits are left out of the
        // comparison.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 &&
            qobject_cast<QLineEdit*>(widget) == nullptr)
            chain.append(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != bitButton(form, 0));
    QCOMPARE(chain, described);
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

    // The odd panels from 5 to 17 hold the numbers of the named groups, all "0" at start; panels 1
    // and 3 hold the total and the last power and start empty.
    for (int panel : {5, 7, 9, 11, 13, 15, 17})
        QCOMPARE(form.StatusBar1->panelText(panel), QString("0"));
    QCOMPARE(form.StatusBar1->panelText(1), QString());
    QCOMPARE(form.StatusBar1->panelText(3), QString());

    // StaticText4 to StaticText21 are the verdict texts, all hidden until a test runs; a visible
    // one fails with its own text as the message.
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
        // A non-null icon may still render nothing, so a 16 by 16 pixmap is actually drawn from
        // it.
        QVERIFY(!button->icon().pixmap(16, 16).toImage().isNull());
    }
}

void TestWindowLayout::statusPanels_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");

    // Each pair is a panel's width and start text; left accumulates the widths, so panel 4 starts
    // at 600 and panel 5 at 660, and panels 0 to 17 end at 1375.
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
    // The last panel starts where the listed ones end and fills the rest of the 1533 pixel window:
    // 1533 - 1375 gives 158.
    QTest::newRow("panel 18 takes the rest") << 18 << left << 1533 - left << QString();
}

void TestWindowLayout::statusPanels() {
    QFETCH(int, index);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(QString, text);

    TForm1 form;
    showAndActivate(form);
    // Nineteen panels: the eighteen listed in the data plus the one that takes the rest.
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
    // Clicking each of the 63 bit buttons once sets every bit, giving 2^63 - 1, written with dots
    // between groups of three digits.
    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(form.findChild<QPushButton*>(QString("BitButton%1").arg(n)),
                          Qt::LeftButton);
    QCOMPARE(form.StatusBar1->panelText(1), QString("9.223.372.036.854.775.807"));
    QCOMPARE(form.StatusBar1->panelText(3), QString("4611686018427387904"));

    // An empty answer means no panel cuts its text; anything else is reported as the failure.
    const QString clipped = clippedStatusPanel(form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
}

void TestWindowLayout::onlyTheStatusBarFollowsResizing() {
    TForm1 form;
    showAndActivate(form);
    QVERIFY(form.StatusBar1->sizeGrip() != nullptr);
    QVERIFY(form.StatusBar1->sizeGrip()->isVisible());
    const QList<QWidget*> fixed = {form.Panel1,        form.OKBtn,  form.CloseBtn,
                                   form.SumValueLabel, form.BitRow, form.CtrlUpDown};
    QList<QRect> before;
    for (QWidget* widget : fixed)
        before.append(widget->geometry());
    const QRect shapeBefore = form.BitShapes[0]->geometry();

    // The window grows by 267 by 131 pixels; only the status bar may move or widen.
    form.resize(1800, 600);
    // The platform may apply the resize later, so the size is awaited rather than read at once.
    QTRY_COMPARE(form.size(), QSize(1800, 600));
    // The 19 pixel bar sits on the bottom edge: y 581 plus 19 ends at 600, and its size grip's
    // right edge is the last column, 1799.
    QTRY_COMPARE(form.StatusBar1->geometry(), QRect(0, 581, 1800, 19));
    QCOMPARE(form.StatusBar1->panel(18)->width(), 1800 - form.StatusBar1->panel(18)->x());
    QCOMPARE(form.StatusBar1->sizeGrip()->geometry().right(), 1799);
    for (int i = 0; i < fixed.size(); ++i)
        QCOMPARE(fixed[i]->geometry(), before[i]);
    QCOMPARE(form.BitShapes[0]->geometry(), shapeBefore);
}

// Every column of the row as the form description generates it; the
// description itself is checked against the design in tst_form.
void TestWindowLayout::bitRow_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QRect>("shapeRect");
    QTest::addColumn<QRect>("buttonRect");
    QTest::addColumn<QPoint>("baseTopLeft");
    QTest::addColumn<QPoint>("exponentTopLeft");

    for (const bitorama::BitColumn& column : bitorama::BitColumns()) {
        // One row per generated column, named by its position; the expected rectangles and points
        // come from the description, not from the built widgets.
        QTest::addRow("position %d", column.Position)
            << column.Position << bitorama::RectOf(column.Indicator)
            << bitorama::RectOf(column.Button) << QPoint(column.Base.X, column.Base.Y)
            << QPoint(column.Exponent.X, column.Exponent.Y);
    }
}

void TestWindowLayout::bitRow() {
    QFETCH(int, n);
    QFETCH(QRect, shapeRect);
    QFETCH(QRect, buttonRect);
    QFETCH(QPoint, baseTopLeft);
    QFETCH(QPoint, exponentTopLeft);

    TForm1 form;
    showAndActivate(form);
    const QString number = QString::number(n);

    auto* shape = form.findChild<TBitShape*>("BitShape" + number);
    QVERIFY(shape != nullptr);
    // The shape found by name must be the same object as the form's array entry for that position.
    QCOMPARE(shape, form.BitShapes[static_cast<std::size_t>(n)]);
    QCOMPARE(shape->parentWidget(), form.BitRow);
    QVERIFY(form.GroupBox1->isAncestorOf(form.BitRow));
    QCOMPARE(shapeRectIn(shape, form.GroupBox1), shapeRect);
    QCOMPARE(shape->brushColor(), IndicatorGray);
    // Painted by the row, it takes no click: the one at its centre reaches
    // the row beneath.
    QCOMPARE(form.childAt(shapePointIn(shape, &form, QPoint(6, 32))), form.BitRow);
    QVERIFY(QAccessible::queryAccessibleInterface(shape)->state().disabled);
    QCOMPARE(shape->property("Tag").toInt(), n);

    auto* button = form.findChild<QPushButton*>("BitButton" + number);
    QVERIFY(button != nullptr);
    QVERIFY(form.GroupBox1->isAncestorOf(button));
    QCOMPARE(inGroupBox(button), buttonRect);
    QCOMPARE(button->text(), number);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->property("Tag").toInt(), n);

    // Base "2" and raised exponent, painted by the row in red and reported
    // to assistive technology as labels exactly as large as their text.
    const QList<QAccessibleInterface*> labels = powerLabels(form.BitRow);
    // The row reports 126 labels: the 63 bases by position first, then the 63 exponents, so
    // position n's exponent is at 63 + n.
    QCOMPARE(labels.size(), 2 * 63);
    const struct {
        QAccessibleInterface* label;
        QString text;
        QPoint topLeft;
        int pixels;
    } expectedLabels[] = {
        {labels[n], "2", baseTopLeft, bitorama::BaseFace.PixelSize},
        {labels[63 + n], number, exponentTopLeft, bitorama::ExponentFace.PixelSize}};
    const QImage picture = form.grab().toImage();
    for (const auto& expected : expectedLabels) {
        QCOMPARE(expected.label->text(QAccessible::Name), expected.text);
        QCOMPARE(expected.label->parent()->object(), form.BitRow);
        QVERIFY(form.GroupBox1->isAncestorOf(form.BitRow));
        const QRect rect = accessibleRectIn(expected.label, form.GroupBox1);
        QCOMPARE(rect.topLeft(), expected.topLeft);
        QFont font("Liberation Sans");
        font.setPixelSize(expected.pixels);
        font.setKerning(false);
        const QFontMetricsF metrics(font);
        // The expected size is the unkerned advance of the text, rounded, by the sum of the
        // rounded-up ascent and descent of Liberation Sans at the face's pixel size.
        QCOMPARE(rect.size(), QSize(qRound(metrics.horizontalAdvance(expected.text)),
                                    qCeil(metrics.ascent()) + qCeil(metrics.descent())));
        // Written in red: every pixel the text covers is a shade between the
        // background and pure red (more red than green, as much green as
        // blue), and the larger "2" reaches full red in its strokes.
        const QRect inWindow(form.GroupBox1->mapTo(&form, rect.topLeft()), rect.size());
        const QColor background = picture.pixelColor(inWindow.topLeft() + QPoint(0, -2));
        int ink = 0;
        int red = 0;
        for (int y = inWindow.top(); y <= inWindow.bottom(); ++y) {
            for (int x = inWindow.left(); x <= inWindow.right(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel == background)
                    continue;
                // Any pixel that differs from the background must lean red, with green equal to
                // blue, so antialiased edges of red text pass and other colours fail.
                QVERIFY2(pixel.red() > pixel.green() && pixel.green() == pixel.blue(),
                         qPrintable(pixel.name()));
                ++ink;
                red += pixel == Red ? 1 : 0;
            }
        }
        QVERIFY2(ink > 0, qPrintable(expected.text));
        // Only the label whose face is 13 pixels must contain a pixel of pure Red; for the other a
        // reddish shade is enough.
        if (expected.pixels == 13)
            QVERIFY(red > 0);
    }
}

void TestWindowLayout::bitRowColumnsAgree() {
    // The form is never shown here: only names, tags, texts and relative positions are compared,
    // none of which needs the window on screen.
    TForm1 form;
    const auto buttons =
        form.GroupBox1->findChildren<QPushButton*>(QRegularExpression("^BitButton"));
    QCOMPARE(buttons.size(), 63);
    const QList<QAccessibleInterface*> labels = powerLabels(form.BitRow);
    QCOMPARE(labels.size(), 2 * 63);
    for (const QPushButton* button : buttons) {
        // The Tag property gives the position, which indexes both the expected name and the two
        // power labels.
        const int tag = button->property("Tag").toInt();
        QCOMPARE(button->objectName(), QString("BitButton%1").arg(tag));
        QCOMPARE(button->text(), QString::number(tag));
        const QAccessibleInterface* exponent = labels[63 + tag];
        QCOMPARE(exponent->text(QAccessible::Name), button->text());
        // Within the row, each exponent begins 7 pixels to the right of its button's left edge,
        // and each base exactly at it.
        QCOMPARE(accessibleRectIn(exponent, form.BitRow).x() - button->x(), 7);
        QCOMPARE(accessibleRectIn(labels[tag], form.BitRow).x(), button->x());
    }
}

// Writes the window at start and after composing 2^63 - 1 and running all
// nine tests as PNG files, and checks what they show where it matters.
void TestWindowLayout::renderedPictures() {
    TForm1 form;
    showAndActivate(form);
    // The folder comes from a build-time definition; saving fails the test if the folder cannot be
    // written.
    const QString folder = QStringLiteral(BITORAMA_PICTURE_DIR);

    // Centre of the indicator circle of position n, in window coordinates.
    auto circleCentre = [&form](int n) {
        return shapePointIn(form.BitShapes[static_cast<std::size_t>(n)], &form, QPoint(6, 32));
    };

    const QImage start = form.grab().toImage();
    QCOMPARE(start.size(), QSize(1533, 469));
    QVERIFY(start.save(folder + "/bitorama-start.png"));
    for (int n : {0, 31, 62})
        QCOMPARE(start.pixelColor(circleCentre(n)), IndicatorGray);

    for (int n = 0; n < 63; ++n)
        QTest::mouseClick(form.findChild<QPushButton*>(QString("BitButton%1").arg(n)),
                          Qt::LeftButton);
    // All 63 bits are set first, then every test runs at once; RetryBtn becoming enabled is what
    // the wait takes as the end of the run.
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
                // A pixel counts as green when its green is at least 100 and both red and blue
                // stay below 60, so grey and red pixels never count.
                if (pixel.green() >= 100 && pixel.red() < 60 && pixel.blue() < 60)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(!hasGreen(start));
    QVERIFY(hasGreen(composed));
}

// QTEST_MAIN creates the application and runs the slots in declaration order, the data-driven ones
// once per row.
QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
