/*
 * Holds the form as one constant table of controls and derives the bit row by formula instead of
 * listing it. Each row names its parent and rectangle and, where set, its face, colour, caption,
 * tab place, click action and start state; the eighteen verdict texts start hidden. FormControls
 * exposes the table in its order, and FindControl looks a row up by name. BitColumns builds one
 * column per bit position through MakeBitColumn. The only state is the constant table, so the
 * functions may be called in any order.
 */
#include "form/form_description.h"

#include <cstddef>
#include <string>

namespace bitorama {

namespace {

using K = ControlKind;
using P = PictureKind;

// Text colours given as red, green and blue components. Green and RedText pair the "teilbar" and
// "nicht teilbar" verdicts and the two header notes, Maroon colours the title and Navy the hint
// line.
constexpr Rgb Maroon{128, 0, 0};
constexpr Rgb Green{0, 128, 0};
constexpr Rgb RedText{255, 0, 0};
constexpr Rgb Navy{0, 0, 128};

// Faces shared by name across the rows below, so changing one restyles every control using it. For
// example, Serif13BoldItalic sets the eighteen verdict texts and the hint line together.
constexpr Face Serif11BoldItalic{SerifFamily, 11, true, true};
constexpr Face Serif13BoldItalic{SerifFamily, 13, true, true};
constexpr Face Serif16BoldItalic{SerifFamily, 16, true, true};
constexpr Face Serif19BoldItalic{SerifFamily, 19, true, true};
constexpr Face Serif21BoldItalic{SerifFamily, 21, true, true};
// The monospaced faces carry the number texts. Size 19 is used for the total, the input value, the
// number word and its label, and size 16 for the two disabled edits, HEXEdit and CtrlEdit.
constexpr Face Mono16Bold{MonoFamily, 16, true, false};
constexpr Face Mono19Bold{MonoFamily, 19, true, false};
constexpr Face Mono19BoldItalic{MonoFamily, 19, true, true};

// clang-format off
constexpr std::array Controls = {
    Control{.Name = "Form1", .Kind = K::Form, .Geometry = {0, 0, 1533, 469},
            .Caption = "Anwendung der Zifferkunde auf sehr große Zahlen"},
    Control{.Name = "Panel1", .Kind = K::Panel, .Parent = "Form1", .Geometry = {8, 8, 1521, 441}},

    // Header texts on Panel1.
    Control{.Name = "StaticText27", .Parent = "Panel1", .Geometry = {8, 8, 355, 28},
            .TextFace = Serif21BoldItalic, .TextColour = Maroon, .Caption = "Bitorama"},
    Control{.Name = "StaticText23", .Parent = "Panel1", .Geometry = {1080, 16, 40, 18},
            .TextFace = Serif11BoldItalic, .TextColour = Green, .Caption = "Erstellt:"},
    Control{.Name = "StaticText24", .Parent = "Panel1", .Geometry = {1120, 16, 52, 18},
            .TextFace = Serif11BoldItalic, .TextColour = Green, .Caption = "23.6.2023"},
    Control{.Name = "StaticText25", .Parent = "Panel1", .Geometry = {1328, 16, 110, 18},
            .TextFace = Serif11BoldItalic, .TextColour = RedText,
            .Caption = "Aktueller Arbeitsstand:"},
    Control{.Name = "StaticText26", .Parent = "Panel1", .Geometry = {1448, 16, 46, 18},
            .TextFace = Serif11BoldItalic, .TextColour = RedText, .Caption = "3.6.2024"},

    // "Eingabe-Komplex": the number in its forms; the bit row (BitColumns) lies in it too.
    Control{.Name = "GroupBox1", .Kind = K::GroupBox, .Parent = "Panel1",
            .Geometry = {0, 40, 1505, 225}, .Caption = "Eingabe-Komplex"},
    Control{.Name = "StaticText2", .Parent = "GroupBox1", .Geometry = {8, 136, 184, 23},
            .TextFace = Serif16BoldItalic, .Caption = "Aktueller Gesamtwertwert:"},
    Control{.Name = "SumValueLabel", .Kind = K::FittedLabel, .Parent = "GroupBox1",
            .Geometry = {200, 136, 11, 22}, .TextFace = Mono19Bold, .Caption = "0"},
    Control{.Name = "StaticText1", .Parent = "GroupBox1", .Geometry = {600, 136, 161, 23},
            .TextFace = Serif16BoldItalic, .Caption = "Aktueller Eingabewert:"},
    Control{.Name = "PotenzLabel", .Kind = K::FittedLabel, .Parent = "GroupBox1",
            .Geometry = {760, 136, 11, 22}, .TextFace = Mono19Bold, .Caption = "0"},
    Control{.Name = "StaticText3", .Parent = "GroupBox1", .Geometry = {1088, 136, 399, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Navy,
            .Caption = "... wer mehr wissen will: https://www.example.org/vorsaetze.html"},
    Control{.Name = "StaticText22", .Parent = "GroupBox1", .Geometry = {1200, 168, 26, 17},
            .Caption = "HEX", .Buddy = "HEXEdit"},
    Control{.Name = "HEXEdit", .Kind = K::DisabledEdit, .Parent = "GroupBox1",
            .Geometry = {1256, 160, 233, 26}, .TextFace = Mono16Bold, .Caption = "0",
            .AccessibleName = "HEX", .EnabledAtStart = false},
    Control{.Name = "StaticText28", .Parent = "GroupBox1", .Geometry = {8, 184, 103, 26},
            .TextFace = Mono19Bold, .Caption = "Zahlwort:"},
    Control{.Name = "WordLabel", .Kind = K::FittedLabel, .Parent = "GroupBox1",
            .Geometry = {128, 184, 11, 22}, .TextFace = Mono19BoldItalic, .Caption = "0"},

    // "Prüfung auf Teilbarkeit": the selector, the rule and the verdicts.
    Control{.Name = "GroupBox2", .Kind = K::GroupBox, .Parent = "Panel1",
            .Geometry = {0, 272, 1233, 161}, .Caption = "Prüfung auf Teilbarkeit"},
    Control{.Name = "NoteLabel1", .Kind = K::FittedLabel, .Parent = "GroupBox2",
            .Geometry = {40, 48, 349, 22}, .TextFace = Serif19BoldItalic,
            .Caption = "jede gerade Zahl größer 0 ist durch 2 teilbar"},
    Control{.Name = "NoteLabel2", .Kind = K::FittedLabel, .Parent = "GroupBox2",
            .Geometry = {40, 88, 310, 22}, .TextFace = Serif19BoldItalic,
            .Caption = "das Bit 0 muss den Binärwert 0 führen"},
    Control{.Name = "CtrlUpDown", .Kind = K::UpDown, .Parent = "GroupBox2",
            .Geometry = {1176, 24, 17, 25}, .AccessibleName = "Teiler wählen",
            .ClickAction = "CtrlUpDownClick"},
    Control{.Name = "CtrlEdit", .Kind = K::DisabledEdit, .Parent = "GroupBox2",
            .Geometry = {1192, 24, 25, 26}, .TextFace = Mono16Bold, .Caption = "2",
            .AccessibleName = "Teiler", .EnabledAtStart = false},
    Control{.Name = "TestAllBitBtn", .Kind = K::PictureButton, .Parent = "GroupBox2",
            .Geometry = {1040, 80, 179, 25}, .Caption = "&Alle", .TabPlace = 63,
            .Picture = P::All, .ClickAction = "TestAllBitBtnClick"},

    // Verdicts, hidden until a run shows them, one line per divisor: "teilbar"
    // in green on the left, "nicht teilbar" in red on the right.
    Control{.Name = "StaticText4", .Parent = "GroupBox2", .Geometry = {736, 8, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 2!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText13", .Parent = "GroupBox2", .Geometry = {856, 8, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 2!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText5", .Parent = "GroupBox2", .Geometry = {736, 24, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 3!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText14", .Parent = "GroupBox2", .Geometry = {856, 24, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 3!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText6", .Parent = "GroupBox2", .Geometry = {736, 40, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 4!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText15", .Parent = "GroupBox2", .Geometry = {856, 40, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 4!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText7", .Parent = "GroupBox2", .Geometry = {736, 56, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 5!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText16", .Parent = "GroupBox2", .Geometry = {856, 56, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 5!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText8", .Parent = "GroupBox2", .Geometry = {736, 72, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 6!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText17", .Parent = "GroupBox2", .Geometry = {856, 72, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 6!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText9", .Parent = "GroupBox2", .Geometry = {736, 88, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 7!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText18", .Parent = "GroupBox2", .Geometry = {856, 88, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 7!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText10", .Parent = "GroupBox2", .Geometry = {736, 104, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 8!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText19", .Parent = "GroupBox2", .Geometry = {856, 104, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 8!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText11", .Parent = "GroupBox2", .Geometry = {736, 120, 101, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 9!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText20", .Parent = "GroupBox2", .Geometry = {856, 120, 132, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 9!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText12", .Parent = "GroupBox2", .Geometry = {728, 136, 108, 20},
            .TextFace = Serif13BoldItalic, .TextColour = Green,
            .Caption = "teilbar durch 10!!!", .VisibleAtStart = false},
    Control{.Name = "StaticText21", .Parent = "GroupBox2", .Geometry = {856, 133, 139, 20},
            .TextFace = Serif13BoldItalic, .TextColour = RedText,
            .Caption = "nicht teilbar durch 10!!!", .VisibleAtStart = false},

    // "Programmsteuerung": the run buttons. OKBtn is the default button.
    Control{.Name = "GroupBox3", .Kind = K::GroupBox, .Parent = "Panel1",
            .Geometry = {1256, 272, 249, 161}, .Caption = "Programmsteuerung"},
    Control{.Name = "OKBtn", .Kind = K::PictureButton, .Parent = "GroupBox3",
            .Geometry = {16, 32, 217, 25}, .Caption = "Teilbarkeiten prüfen", .TabPlace = 64,
            .Picture = P::OK, .ClickAction = "OKBtnClick"},
    Control{.Name = "RetryBtn", .Kind = K::PictureButton, .Parent = "GroupBox3",
            .Geometry = {16, 80, 217, 25}, .Caption = "&Wiederholen", .TabPlace = 65,
            .Picture = P::Retry, .ClickAction = "RetryBtnClick", .EnabledAtStart = false},
    Control{.Name = "CloseBtn", .Kind = K::PictureButton, .Parent = "GroupBox3",
            .Geometry = {16, 128, 217, 25}, .Caption = "S&chließen", .TabPlace = 66,
            .Picture = P::Close, .ClickAction = "Close"},

    // Along the window's bottom edge; only this control follows the window's size.
    Control{.Name = "StatusBar1", .Kind = K::StatusBar, .Parent = "Form1",
            .Geometry = {0, 450, 1533, 19}, .TextFace = StatusBarFace},
};
// clang-format on

} // namespace

// Returns a view of the static table, valid for the whole run, in table order. Form1 comes first,
// and each control comes after the control its Parent names, so a front end that walks the view
// once creates every parent before its children.
std::span<const Control> FormControls() {
    return Controls;
}

// Scans the table in order and compares names exactly. The table's names are all distinct, so the
// first match is the only one.
const Control* FindControl(std::string_view name) {
    for (const Control& control : Controls) {
        if (control.Name == name) {
            // The pointer refers into the static table, so it stays valid for the whole run and is
            // never freed by the caller.
            return &control;
        }
    }
    // Reached for any name not in the table, including the empty name and the bit-column names
    // such as "BitButton3", which MakeBitColumn builds rather than the table holding.
    return nullptr;
}

// Places the column for bit `position` by shifting bit 0's rectangles left by BitColumnSpacing per
// position. Bit 0 therefore stands rightmost and higher bits run leftwards.
BitColumn MakeBitColumn(int position) {
    // At position 0 the shift is 0, so the indicator's left edge is at 1473. At position 2 it is
    // twice BitColumnSpacing, and every x coordinate below drops by that amount.
    const int shift = BitColumnSpacing * position;
    const std::string number = std::to_string(position);
    BitColumn column;
    column.Position = position;
    // The indicator, 13 wide, starts 3 pixels right of the 18-wide button, so their centres nearly
    // coincide: 1479.5 against 1479 at position 0.
    column.Indicator = {1473 - shift, 15, 13, 65};
    column.Button = {1470 - shift, 70, 18, 25};
    // The exponent starts 7 pixels right of the base and 5 pixels higher, which raises the
    // position beside the "2", as in 2 with a raised 5 for bit 5.
    column.Base = {1470 - shift, 110};
    column.Exponent = {1477 - shift, 105};
    // The tab order follows the bit position, bit 0 first.
    column.TabPlace = position;
    // The names come from the decimal position. Position 12, for example, gives "BitShape12",
    // "BitButton12", "BaseLabel12", "ExponentLabel12" and the caption "12".
    column.IndicatorName = "BitShape" + number;
    column.ButtonName = "BitButton" + number;
    column.BaseName = "BaseLabel" + number;
    column.ExponentName = "ExponentLabel" + number;
    column.Caption = number;
    return column;
}

// Builds all BitCount columns afresh on each call, with column n holding position n. Array index
// and Position therefore always agree, and a caller may index the result by bit number.
std::array<BitColumn, BitCount> BitColumns() {
    std::array<BitColumn, BitCount> columns;
    for (std::size_t n = 0; n < columns.size(); ++n) {
        columns[n] = MakeBitColumn(static_cast<int>(n));
    }
    return columns;
}

} // namespace bitorama
