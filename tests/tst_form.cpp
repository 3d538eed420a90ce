// The window's description against the design: every named control's kind,
// parent, rectangle, face, colour and caption as the layout tables give them,
// the tab chain, the status bar's panels and the generated bit row.

#include "form/form_description.h"

#include <QMap>
#include <QSet>
#include <QTest>

#include <map>
#include <optional>
#include <string>

using namespace bitorama;

namespace {

// Converts with an explicit length, so the view need not end in a null byte; every std::string
// field of the description goes through here before it is compared with a QString expectation.
QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Bit flags: Bold is bit 0 and Italic bit 1, so BoldItalic (3) passes both the `style & Bold` and
// the `style & Italic` tests in controls(), while Plain (0) passes neither.
enum Style { Plain = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

// One expected table row; the control's name is not stored here because the row's data tag carries
// it. An empty parent marks the top-level form, and an empty colour means the control must carry
// no text colour of its own.
struct Design {
    QString parent;
    ControlKind kind;
    Rect geometry;
    QString caption;
    QString family;
    int pixels;
    int style;
    std::optional<Rgb> colour;
};

// An empty optional, used as the default colour argument of the row helper below.
const std::optional<Rgb> SystemColour;
constexpr Rgb Maroon{128, 0, 0};
constexpr Rgb Green{0, 128, 0};
constexpr Rgb RedText{255, 0, 0};
constexpr Rgb Navy{0, 0, 128};

} // namespace

// Registers the struct with Qt's meta-type system so that QTest::addColumn<Design> and QFETCH can
// store and fetch it.
Q_DECLARE_METATYPE(Design)

class TestForm : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs each `_data` slot with the slot of the same name without the suffix and runs
    // that slot once per row.
    void controls_data();
    void controls();
    void everyControlIsDesigned();
    void parentsComeFirst();
    void tabChain();
    void accessibleNamesAndBuddies();
    void startState();
    void statusPanels();
    void bitColumns_data();
    void bitColumns();
    void bitColumnsAgree();
};

// The layout tables: containers, header texts, the contents of the three
// group boxes and the status bar.
void TestForm::controls_data() {
    // A single column; the row's tag names the control, which controls() looks up through
    // QTest::currentDataTag().
    QTest::addColumn<Design>("design");
    const QString serif = "Liberation Serif", mono = "Liberation Mono", sans = "Liberation Sans";
    // The name becomes the row tag; rows that leave out the colour expect a control with no colour
    // set.
    const auto row = [](const char* name, const char* parent, ControlKind kind, Rect geometry,
                        const QString& caption, const QString& family, int pixels, int style,
                        std::optional<Rgb> colour = SystemColour) {
        QTest::newRow(name) << Design{parent, kind,   geometry, caption,
                                      family, pixels, style,    colour};
    };
    using K = ControlKind;

    // The form is the only row with an empty parent.
    row("Form1", "", K::Form, {0, 0, 1533, 469}, "Anwendung der Zifferkunde auf sehr große Zahlen",
        sans, 11, Plain);
    row("Panel1", "Form1", K::Panel, {8, 8, 1521, 441}, "", sans, 11, Plain);
    row("GroupBox1", "Panel1", K::GroupBox, {0, 40, 1505, 225}, "Eingabe-Komplex", sans, 11, Plain);
    row("GroupBox2", "Panel1", K::GroupBox, {0, 272, 1233, 161}, "Prüfung auf Teilbarkeit", sans,
        11, Plain);
    row("GroupBox3", "Panel1", K::GroupBox, {1256, 272, 249, 161}, "Programmsteuerung", sans, 11,
        Plain);
    row("StatusBar1", "Form1", K::StatusBar, {0, 450, 1533, 19}, "", sans, 11, Plain);

    row("StaticText27", "Panel1", K::StaticText, {8, 8, 355, 28}, "Bitorama", serif, 21, BoldItalic,
        Maroon);
    row("StaticText23", "Panel1", K::StaticText, {1080, 16, 40, 18}, "Erstellt:", serif, 11,
        BoldItalic, Green);
    row("StaticText24", "Panel1", K::StaticText, {1120, 16, 52, 18}, "23.6.2023", serif, 11,
        BoldItalic, Green);
    row("StaticText25", "Panel1", K::StaticText, {1328, 16, 110, 18},
        "Aktueller Arbeitsstand:", serif, 11, BoldItalic, RedText);
    row("StaticText26", "Panel1", K::StaticText, {1448, 16, 46, 18}, "3.6.2024", serif, 11,
        BoldItalic, RedText);

    row("StaticText2", "GroupBox1", K::StaticText, {8, 136, 184, 23},
        "Aktueller Gesamtwertwert:", serif, 16, BoldItalic);
    row("SumValueLabel", "GroupBox1", K::FittedLabel, {200, 136, 11, 22}, "0", mono, 19, Bold);
    row("StaticText1", "GroupBox1", K::StaticText, {600, 136, 161, 23},
        "Aktueller Eingabewert:", serif, 16, BoldItalic);
    row("PotenzLabel", "GroupBox1", K::FittedLabel, {760, 136, 11, 22}, "0", mono, 19, Bold);
    row("StaticText3", "GroupBox1", K::StaticText, {1088, 136, 399, 20},
        "... wer mehr wissen will: https://www.example.org/vorsaetze.html", serif, 13, BoldItalic,
        Navy);
    row("StaticText22", "GroupBox1", K::StaticText, {1200, 168, 26, 17}, "HEX", sans, 11, Plain);
    row("HEXEdit", "GroupBox1", K::DisabledEdit, {1256, 160, 233, 26}, "0", mono, 16, Bold);
    row("StaticText28", "GroupBox1", K::StaticText, {8, 184, 103, 26}, "Zahlwort:", mono, 19, Bold);
    row("WordLabel", "GroupBox1", K::FittedLabel, {128, 184, 11, 22}, "0", mono, 19, BoldItalic);

    row("NoteLabel1", "GroupBox2", K::FittedLabel, {40, 48, 349, 22},
        "jede gerade Zahl größer 0 ist durch 2 teilbar", serif, 19, BoldItalic);
    row("NoteLabel2", "GroupBox2", K::FittedLabel, {40, 88, 310, 22},
        "das Bit 0 muss den Binärwert 0 führen", serif, 19, BoldItalic);
    row("CtrlUpDown", "GroupBox2", K::UpDown, {1176, 24, 17, 25}, "", sans, 11, Plain);
    row("CtrlEdit", "GroupBox2", K::DisabledEdit, {1192, 24, 25, 26}, "2", mono, 16, Bold);
    row("TestAllBitBtn", "GroupBox2", K::PictureButton, {1040, 80, 179, 25}, "&Alle", sans, 11,
        Plain);
    // Verdicts for d = 2 ... 10: "teilbar" StaticText4 ... 12, "nicht teilbar" 13 ... 21.
    for (int d = 2; d <= 10; ++d) {
        // Rows d = 2 to 9 step down 16 pixels each, so d = 2 gets top 8 and d = 9 gets 8 + 16·7 =
        // 120; d = 10 leaves the pattern with its own wider rectangles at tops 136 and 133.
        const Rect yes = d < 10 ? Rect{736, 8 + 16 * (d - 2), 101, 20} : Rect{728, 136, 108, 20};
        const Rect no = d < 10 ? Rect{856, 8 + 16 * (d - 2), 132, 20} : Rect{856, 133, 139, 20};
        // d = 2 gives StaticText4 and StaticText13, and d = 10 gives StaticText12 and
        // StaticText21, so the loop covers StaticText4 to StaticText21, the set startState()
        // expects to be hidden.
        const QByteArray yesName = "StaticText" + QByteArray::number(d + 2);
        const QByteArray noName = "StaticText" + QByteArray::number(d + 11);
        row(yesName.constData(), "GroupBox2", K::StaticText, yes,
            QString("teilbar durch %1!!!").arg(d), serif, 13, BoldItalic, Green);
        row(noName.constData(), "GroupBox2", K::StaticText, no,
            QString("nicht teilbar durch %1!!!").arg(d), serif, 13, BoldItalic, RedText);
    }

    row("OKBtn", "GroupBox3", K::PictureButton, {16, 32, 217, 25}, "Teilbarkeiten prüfen", sans, 11,
        Plain);
    row("RetryBtn", "GroupBox3", K::PictureButton, {16, 80, 217, 25}, "&Wiederholen", sans, 11,
        Plain);
    row("CloseBtn", "GroupBox3", K::PictureButton, {16, 128, 217, 25}, "S&chließen", sans, 11,
        Plain);
}

void TestForm::controls() {
    QFETCH(Design, design);
    // QVERIFY ends the row on a null result before any field is read through the pointer.
    const Control* control = FindControl(QTest::currentDataTag());
    QVERIFY(control != nullptr);
    // The stored name must match the lookup key exactly.
    QCOMPARE(q(control->Name), QString(QTest::currentDataTag()));
    QCOMPARE(q(control->Parent), design.parent);
    QVERIFY(control->Kind == design.kind);
    // The rectangle is compared field by field, so a failure names the edge or size that differs.
    QCOMPARE(control->Geometry.Left, design.geometry.Left);
    QCOMPARE(control->Geometry.Top, design.geometry.Top);
    QCOMPARE(control->Geometry.Width, design.geometry.Width);
    QCOMPARE(control->Geometry.Height, design.geometry.Height);
    QCOMPARE(q(control->Caption), design.caption);
    QCOMPARE(q(control->TextFace.Family), design.family);
    QCOMPARE(control->TextFace.PixelSize, design.pixels);
    QCOMPARE(control->TextFace.Bold, (design.style & Bold) != 0);
    QCOMPARE(control->TextFace.Italic, (design.style & Italic) != 0);
    // Presence must agree first; only when a colour is expected are its three components compared.
    QCOMPARE(control->TextColour.has_value(), design.colour.has_value());
    if (design.colour) {
        QCOMPARE(control->TextColour->r, design.colour->r);
        QCOMPARE(control->TextColour->g, design.colour->g);
        QCOMPARE(control->TextColour->b, design.colour->b);
    }
}

// The description holds exactly the designed controls, each once.
void TestForm::everyControlIsDesigned() {
    // Names are checked as they arrive, so a duplicate fails at its second occurrence and the
    // message carries its name.
    QSet<QString> described;
    for (const Control& control : FormControls()) {
        QVERIFY2(!described.contains(q(control.Name)), qPrintable(q(control.Name)));
        described.insert(q(control.Name));
    }
    QStringList expected = {
        "Form1",         "Panel1",      "GroupBox1",     "GroupBox2",  "GroupBox3",  "StatusBar1",
        "SumValueLabel", "PotenzLabel", "WordLabel",     "NoteLabel1", "NoteLabel2", "HEXEdit",
        "CtrlEdit",      "CtrlUpDown",  "TestAllBitBtn", "OKBtn",      "RetryBtn",   "CloseBtn"};
    // StaticText1 to StaticText28 cover the header and labels as well as the eighteen verdicts;
    // with the eighteen named controls above, 46 names in all.
    for (int k = 1; k <= 28; ++k)
        expected.append(QString("StaticText%1").arg(k));
    // Together with the duplicate check, set equality means the description holds exactly these
    // names, each once.
    QCOMPARE(described, QSet<QString>(expected.begin(), expected.end()));
    // The form must lead the list, since it is the only kind parentsComeFirst() lets through
    // without a parent already seen.
    QVERIFY(FormControls().front().Kind == ControlKind::Form);
}

// The window creates its controls in the description's order, so every
// parent must come before its children.
void TestForm::parentsComeFirst() {
    QSet<QString> seen;
    for (const Control& control : FormControls()) {
        // The form is skipped because its parent is empty.
        if (control.Kind != ControlKind::Form)
            QVERIFY2(seen.contains(q(control.Parent)), qPrintable(q(control.Name)));
        seen.insert(q(control.Name));
    }
    // The generated bit row is not part of FormControls(), but the control it hangs from must be.
    QVERIFY(seen.contains(q(BitRowParent)));
}

// Tab runs through the bit buttons from 0 to 62, then "Alle", "Teilbarkeiten
// prüfen", "Wiederholen" and "Schließen"; nothing else takes the focus.
void TestForm::tabChain() {
    // std::map keeps the entries sorted by tab place, and emplace reports false when a place is
    // taken twice.
    std::map<int, QString> chain;
    for (const Control& control : FormControls()) {
        if (control.TabPlace == NoTabPlace)
            continue;
        QVERIFY2(chain.emplace(control.TabPlace, q(control.Name)).second,
                 qPrintable(q(control.Name)));
    }
    // Bit buttons come from BitColumns() rather than from FormControls(), yet share the same
    // numbering, so they join the same map.
    for (const BitColumn& column : BitColumns())
        QVERIFY(chain.emplace(column.TabPlace, QString::fromStdString(column.ButtonName)).second);
    QStringList order;
    int place = 0;
    // Ascending keys must run 0, 1, 2, … with no gap; with 67 entries that means places 0 to 66.
    for (const auto& [index, name] : chain) {
        QCOMPARE(index, place++);
        order.append(name);
    }
    QStringList expected;
    // Places 0 to 62 belong to the bit buttons, and 63 to 66 to the four picture buttons.
    for (int n = 0; n < 63; ++n)
        expected.append(QString("BitButton%1").arg(n));
    expected << "TestAllBitBtn"
             << "OKBtn"
             << "RetryBtn"
             << "CloseBtn";
    QCOMPARE(order, expected);
}

void TestForm::accessibleNamesAndBuddies() {
    QMap<QString, QString> names;
    for (const Control& control : FormControls()) {
        if (!control.AccessibleName.empty())
            names.insert(q(control.Name), q(control.AccessibleName));
        // Only StaticText22 may name a buddy, and only HEXEdit; a buddy on any other control fails
        // here.
        if (!control.Buddy.empty()) {
            QCOMPARE(q(control.Name), QString("StaticText22"));
            QCOMPARE(q(control.Buddy), QString("HEXEdit"));
        }
    }
    // Map equality also rejects any control carrying an accessible name beyond these three.
    const QMap<QString, QString> expected = {
        {"HEXEdit", "HEX"}, {"CtrlEdit", "Teiler"}, {"CtrlUpDown", "Teiler wählen"}};
    QCOMPARE(names, expected);
    // The up-down control's arrow names are separate constants, not entries of the control list.
    QCOMPARE(q(UpArrowAccessibleName), QString("Teiler erhöhen"));
    QCOMPARE(q(DownArrowAccessibleName), QString("Teiler verringern"));
}

// What is hidden or disabled before the first event, the pictures and the
// click handlers.
void TestForm::startState() {
    QStringList hidden, disabled;
    QMap<QString, QString> clicks;
    QMap<QString, PictureKind> pictures;
    for (const Control& control : FormControls()) {
        if (!control.VisibleAtStart)
            hidden.append(q(control.Name));
        if (!control.EnabledAtStart)
            disabled.append(q(control.Name));
        if (!control.ClickAction.empty())
            clicks.insert(q(control.Name), q(control.ClickAction));
        // Holds in both directions: every picture button has a picture, and nothing else has one.
        QCOMPARE(control.Picture != PictureKind::None, control.Kind == ControlKind::PictureButton);
        if (control.Picture != PictureKind::None)
            pictures.insert(q(control.Name), control.Picture);
    }
    QSet<QString> verdicts;
    for (int k = 4; k <= 21; ++k)
        verdicts.insert(QString("StaticText%1").arg(k));
    // The size check adds what set equality alone misses: a name listed twice would collapse in
    // the set.
    QCOMPARE(QSet<QString>(hidden.begin(), hidden.end()), verdicts);
    QCOMPARE(hidden.size(), verdicts.size());
    // Compared as a list, so these must also appear in this order in the description.
    QCOMPARE(disabled, (QStringList{"HEXEdit", "CtrlEdit", "RetryBtn"}));
    // The close button is wired to "Close" rather than to a click handler of its own name.
    const QMap<QString, QString> handlers = {{"CtrlUpDown", "CtrlUpDownClick"},
                                             {"TestAllBitBtn", "TestAllBitBtnClick"},
                                             {"OKBtn", "OKBtnClick"},
                                             {"RetryBtn", "RetryBtnClick"},
                                             {"CloseBtn", "Close"}};
    QCOMPARE(clicks, handlers);
    const QMap<QString, PictureKind> kinds = {{"TestAllBitBtn", PictureKind::All},
                                              {"OKBtn", PictureKind::OK},
                                              {"RetryBtn", PictureKind::Retry},
                                              {"CloseBtn", PictureKind::Close}};
    QCOMPARE(pictures, kinds);
    QCOMPARE(DesignedFramePosition, (Point{70, 233}));
}

// Panel widths from the left; the last one takes the rest of the bar, at
// least its designed 50 pixels on the designed width.
void TestForm::statusPanels() {
    // Nineteen panels; std::array equality compares them element by element.
    const std::array<int, 19> design = {150, 150, 150, 150, 60, 50, 60, 50, 60, 50,
                                        60,  50,  65,  50,  60, 50, 60, 50, 50};
    QVERIFY(StatusPanelWidths == design);
    int fixed = 0;
    // Sums every panel but the last: 4·150 + 6·60 + 65 + 7·50 = 1375, leaving 1533 − 1375 = 158
    // pixels on the designed bar, at least the 50 the last panel needs.
    for (std::size_t i = 0; i + 1 < StatusPanelWidths.size(); ++i)
        fixed += StatusPanelWidths[i];
    const Rect bar = FindControl("StatusBar1")->Geometry;
    QVERIFY(bar.Width - fixed >= StatusPanelWidths.back());
    QCOMPARE(StatusBarHeight, bar.Height);
    // 450 + 19 = 469, so the bar sits flush with the bottom of the form.
    QCOMPARE(bar.Top + bar.Height, FindControl("Form1")->Geometry.Height);
}

void TestForm::bitColumns_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("indicatorLeft");
    QTest::addColumn<int>("buttonLeft");
    QTest::addColumn<int>("exponentLeft");

    // Buttons step 23 pixels left per position from 1470: position 1 is at 1447, 31 at 1470 − 713
    // = 757 and 62 at 1470 − 1426 = 44; the indicator sits 3 pixels right of its button and the
    // exponent 7.
    QTest::newRow("position 0, rightmost") << 0 << 1473 << 1470 << 1477;
    QTest::newRow("position 1") << 1 << 1450 << 1447 << 1454;
    QTest::newRow("position 31") << 31 << 760 << 757 << 764;
    QTest::newRow("position 62, leftmost") << 62 << 47 << 44 << 51;
}

void TestForm::bitColumns() {
    QFETCH(int, n);
    QFETCH(int, indicatorLeft);
    QFETCH(int, buttonLeft);
    QFETCH(int, exponentLeft);

    // Tops and sizes are the same for every position; only the left edges depend on n.
    const BitColumn column = MakeBitColumn(n);
    QCOMPARE(column.Position, n);
    QCOMPARE(column.Indicator, (Rect{indicatorLeft, 15, 13, 65}));
    QCOMPARE(column.Button, (Rect{buttonLeft, 70, 18, 25}));
    QCOMPARE(column.Base, (Point{buttonLeft, 110}));
    QCOMPARE(column.Exponent, (Point{exponentLeft, 105}));
    const QString number = QString::number(n);
    QCOMPARE(QString::fromStdString(column.Caption), number);
    QCOMPARE(QString::fromStdString(column.IndicatorName), "BitShape" + number);
    QCOMPARE(QString::fromStdString(column.ButtonName), "BitButton" + number);
    QCOMPARE(QString::fromStdString(column.BaseName), "BaseLabel" + number);
    QCOMPARE(QString::fromStdString(column.ExponentName), "ExponentLabel" + number);
    // Tab place equals position, which is what puts the bit buttons at places 0 to 62 in
    // tabChain().
    QCOMPARE(column.TabPlace, n);
}

// Every column: 23 pixels right of the next higher position, the exponent 7
// pixels right of and 5 above its base, the labels in red in the window's
// sans face at 10 pt and 4 pt, and the whole row inside GroupBox1.
void TestForm::bitColumnsAgree() {
    // Indexed by position, so index 0 is the rightmost column and each following entry lies
    // further left.
    const auto columns = BitColumns();
    const Rect box = FindControl(BitRowParent)->Geometry;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const BitColumn& column = columns[i];
        QCOMPARE(column.Position, static_cast<int>(i));
        QCOMPARE(column.Exponent.X - column.Base.X, 7);
        QCOMPARE(column.Base.Y - column.Exponent.Y, 5);
        QCOMPARE(column.Base.X, column.Button.Left);
        // The previous entry is one position lower and therefore 23 pixels further right.
        if (i > 0)
            QCOMPARE(columns[i - 1].Button.Left - column.Button.Left, 23);
        // The 13-pixel indicator must fit inside the box's width; position 62's left edge of 47 is
        // the closest to the edge.
        QVERIFY(column.Indicator.Left >= 0 && column.Indicator.Left + 13 <= box.Width);
        QCOMPARE(column.Caption, std::to_string(i));
    }
    QCOMPARE(BitColumnSpacing, 23);
    QCOMPARE(q(BaseText), QString("2"));
    // The faces are checked by pixel size, 13 for the base and 5 for the exponent.
    QCOMPARE(BaseFace, (Face{"Liberation Sans", 13}));
    QCOMPARE(ExponentFace, (Face{"Liberation Sans", 5}));
    QCOMPARE(PowerLabelColour, (Rgb{255, 0, 0}));
}

// Builds main without a QApplication; these tests only read the description and never create
// widgets.
QTEST_APPLESS_MAIN(TestForm)
#include "tst_form.moc"
