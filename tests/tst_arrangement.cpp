// The two arrangements of the form: the described one exactly as the form
// description draws it, the compact one for every smaller screen from a
// phone upwards, and which one a given area gets.

#include "form/arrangement.h"

#include "divisibility/rule_selector.h"
#include "register/display.h"

#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using namespace bitorama;

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool overlap(const Rect& a, const Rect& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top &&
           inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
}

QString describe(const Rect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.Left).arg(r.Top).arg(r.Width).arg(r.Height);
}

// Everything GroupBox1 holds, in its client area: its named children and
// each bit's indicator and button.
std::vector<std::pair<QString, Rect>> inputBoxContents(const Arrangement& a) {
    std::vector<std::pair<QString, Rect>> contents;
    for (const PlacedControl& c : a.Controls)
        if (c.Source->Parent == "GroupBox1")
            contents.emplace_back(q(c.Source->Name), c.Geometry);
    for (const PlacedBit& bit : a.Bits) {
        contents.emplace_back(QStringLiteral("BitShape%1").arg(bit.Position), bit.Indicator);
        contents.emplace_back(QStringLiteral("BitButton%1").arg(bit.Position), bit.Button);
    }
    return contents;
}

// The screens the compact arrangement is for, as the client areas their
// windows or viewports get.
void addScreens() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("narrowest phone 320x568") << 320 << 0;
    QTest::newRow("phone 360x640") << 360 << 0;
    QTest::newRow("phone 400x800") << 400 << 0;
    QTest::newRow("phone 412x915") << 412 << 0;
    QTest::newRow("phone sideways 640x360") << 640 << 0;
    QTest::newRow("tablet 768x1024") << 768 << 0;
    QTest::newRow("tablet sideways 1024x768") << 1024 << 700;
    QTest::newRow("laptop 1366x768") << 1366 << 690;
    QTest::newRow("laptop 1280x800") << 1280 << 730;
    QTest::newRow("1920x1080 at 150%") << 1280 << 660;
    QTest::newRow("just too narrow for the design") << 1532 << 900;
}

} // namespace

class TestArrangement : public QObject {
    Q_OBJECT

private slots:
    void describedIsTheForm();
    void whichArrangement_data();
    void whichArrangement();
    void compactStaysInsideAndApart_data() { addScreens(); }
    void compactStaysInsideAndApart();
    void compactSizesForHandsAndEyes_data() { addScreens(); }
    void compactSizesForHandsAndEyes();
    void compactBitRowReadsAsTheDescribedRow_data() { addScreens(); }
    void compactBitRowReadsAsTheDescribedRow();
    void compactFitsTheLaptopHeights_data();
    void compactFitsTheLaptopHeights();
    void compactWithoutHeightIsAsLowAsItsButtonsAllow_data();
    void compactWithoutHeightIsAsLowAsItsButtonsAllow();
    void compactTooTallForTheHeightIsTheLeastTall();
    void aFingerKeepsTheComfortableButtons_data();
    void aFingerKeepsTheComfortableButtons();
    void compactKeepsNamesCaptionsAndTabChain();
    void compactTextColoursAreReadable();
    void wrappingTextsHaveRoomForTheirLongestText();
    void aTextWrapsOnlyWhereItsWidthRunsOut_data();
    void aTextWrapsOnlyWhereItsWidthRunsOut();
    void scaling();
};

void TestArrangement::describedIsTheForm() {
    const Arrangement& a = DescribedArrangement();
    QCOMPARE(a.Kind, ArrangementKind::Described);
    QCOMPARE(a.ClientSize, (Size{1533, 469}));
    QCOMPARE(a.Controls.size(), FormControls().size());
    for (std::size_t i = 0; i < a.Controls.size(); ++i) {
        const Control& c = FormControls()[i];
        QCOMPARE(a.Controls[i].Source, &c);
        QVERIFY2(a.Controls[i].Geometry == c.Geometry, c.Name.data());
        QVERIFY(a.Controls[i].TextFace == c.TextFace);
        QVERIFY(a.Controls[i].TextColour == c.TextColour);
        QVERIFY(!a.Controls[i].Wraps);
    }
    for (const BitColumn& column : BitColumns()) {
        const PlacedBit& bit = a.Bits[static_cast<std::size_t>(column.Position)];
        QVERIFY(bit.Indicator == column.Indicator);
        QVERIFY(bit.Button == column.Button);
        QVERIFY(bit.Base == column.Base);
        QVERIFY(bit.Exponent == column.Exponent);
    }
    QVERIFY(a.BaseFace == BaseFace);
    QVERIFY(a.ExponentFace == ExponentFace);
    QVERIFY(a.PowerLabelColour == PowerLabelColour);
    // One line of panels; the last takes the rest of the 1533 pixels.
    QCOMPARE(a.StatusPanels.front().Left, 0);
    QCOMPARE(a.StatusPanels[5].Left, 660);
    QCOMPARE(a.StatusPanels.back().Left, 1375);
    QCOMPARE(a.StatusPanels.back().Width, 158);
    QVERIFY(std::all_of(a.StatusPanels.begin(), a.StatusPanels.end(),
                        [](const Rect& r) { return r.Top == 0 && r.Height == 19; }));
    // The window-wide rectangle of a control nested two deep.
    QVERIFY(a.windowRect("HEXEdit") == (Rect{8 + 0 + 1256, 8 + 40 + 160, 233, 26}));
}

void TestArrangement::whichArrangement_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("described");
    QTest::newRow("exactly the design") << 1533 << 469 << true;
    QTest::newRow("1920x1080 work area") << 1920 << 1040 << true;
    QTest::newRow("one pixel too narrow") << 1532 << 1040 << false;
    QTest::newRow("one pixel too low") << 1920 << 468 << false;
    QTest::newRow("laptop") << 1366 << 690 << false;
    QTest::newRow("phone") << 360 << 640 << false;
}

void TestArrangement::whichArrangement() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, described);
    QCOMPARE(DescribedArrangementFits({width, height}), described);
    const Arrangement a = ChooseArrangement({width, height});
    QCOMPARE(a.Kind, described ? ArrangementKind::Described : ArrangementKind::Compact);
    if (!described)
        QCOMPARE(a.ClientSize.Width, width);
}

void TestArrangement::compactStaysInsideAndApart() {
    QFETCH(int, width);
    QFETCH(int, height);
    const Arrangement a = CompactArrangement({width, height});
    QCOMPARE(a.Kind, ArrangementKind::Compact);
    QCOMPARE(a.ClientSize.Width, width);

    // Every control inside its parent, and so inside the window.
    for (const PlacedControl& c : a.Controls) {
        if (c.Source->Kind == ControlKind::Form)
            continue;
        const PlacedControl* parent = a.find(c.Source->Parent);
        QVERIFY(parent != nullptr);
        const Rect room = parent->Source->Kind == ControlKind::Form
                              ? Rect{0, 0, a.ClientSize.Width, a.ClientSize.Height}
                              : Rect{0, 0, parent->Geometry.Width, parent->Geometry.Height};
        QVERIFY2(c.Geometry.Width > 0 && c.Geometry.Height > 0, c.Source->Name.data());
        QVERIFY2(inside(c.Geometry, room),
                 qPrintable(q(c.Source->Name) + describe(c.Geometry) + " outside " +
                            q(c.Source->Parent) + describe(room)));
    }
    const Rect box = a.find("GroupBox1")->Geometry;
    for (const PlacedBit& bit : a.Bits) {
        QVERIFY(inside(bit.Indicator, {0, 0, box.Width, box.Height}));
        QVERIFY(inside(bit.Button, {0, 0, box.Width, box.Height}));
    }
    for (const Rect& panel : a.StatusPanels)
        QVERIFY2(panel.Width > 0 &&
                     inside(panel, {0, 0, width, a.find("StatusBar1")->Geometry.Height}),
                 qPrintable(describe(panel)));

    // No two children of one parent overlap, the bit row's parts included.
    for (const PlacedControl& c : a.Controls) {
        if (c.Source->Parent == "GroupBox1")
            continue;
        for (const PlacedControl& d : a.Controls)
            if (&c < &d && c.Source->Parent == d.Source->Parent)
                QVERIFY2(!overlap(c.Geometry, d.Geometry),
                         qPrintable(q(c.Source->Name) + " overlaps " + q(d.Source->Name)));
    }
    const auto contents = inputBoxContents(a);
    for (std::size_t i = 0; i < contents.size(); ++i)
        for (std::size_t j = i + 1; j < contents.size(); ++j)
            QVERIFY2(!overlap(contents[i].second, contents[j].second),
                     qPrintable(contents[i].first + describe(contents[i].second) + " overlaps " +
                                contents[j].first + describe(contents[j].second)));
    for (std::size_t i = 0; i < a.StatusPanels.size(); ++i)
        for (std::size_t j = i + 1; j < a.StatusPanels.size(); ++j)
            QVERIFY(!overlap(a.StatusPanels[i], a.StatusPanels[j]));

    // The number band holds the total, the hexadecimal value and the word,
    // above the bit row.
    for (const char* name : {"SumValueLabel", "PotenzLabel", "HEXEdit", "WordLabel"})
        QVERIFY2(inside(a.find(name)->Geometry, a.NumberBand), name);
    QVERIFY(a.NumberBand.Top + a.NumberBand.Height <= a.Bits[62].Indicator.Top);
}

void TestArrangement::compactSizesForHandsAndEyes() {
    QFETCH(int, width);
    QFETCH(int, height);
    const Arrangement a = CompactArrangement({width, height});
    const int target =
        width >= CompactComfortableWidth ? CompactComfortableButtonSide : CompactMinimumButtonSide;
    // Bit buttons are traded for a height to fit; the other targets never.
    const int comfortable = height == 0 ? target : CompactMinimumButtonSide;
    for (const PlacedBit& bit : a.Bits) {
        QVERIFY2(bit.Button.Width >= comfortable && bit.Button.Height >= comfortable,
                 qPrintable(describe(bit.Button)));
    }
    // The divisor's arrows stand side by side, each half of the selector.
    const Rect arrows = a.find("CtrlUpDown")->Geometry;
    QVERIFY2(arrows.Width / 2 >= target && arrows.Height >= target, qPrintable(describe(arrows)));
    for (const char* name : {"TestAllBitBtn", "OKBtn", "RetryBtn", "CloseBtn"}) {
        const Rect button = a.find(name)->Geometry;
        QVERIFY2(button.Width >= target && button.Height >= target,
                 qPrintable(QString(name) + " " + describe(button)));
    }
    for (const PlacedControl& c : a.Controls)
        QVERIFY2(c.TextFace.PixelSize >= CompactMinimumTextPixels, c.Source->Name.data());
    for (const Face& face : {a.ButtonFace, a.BaseFace, a.ExponentFace})
        QVERIFY(face.PixelSize >= CompactMinimumTextPixels);
}

void TestArrangement::compactBitRowReadsAsTheDescribedRow() {
    QFETCH(int, width);
    QFETCH(int, height);
    const Arrangement a = CompactArrangement({width, height});
    const int columns = a.BitColumnsPerRow;
    QVERIFY(columns == 8 || columns == 16 || columns == 32);
    // Read line by line, left to right, the buttons run from 62 down to 0;
    // each line holds whole hexadecimal digits, 4 bits between two gaps.
    std::vector<const PlacedBit*> reading;
    for (const PlacedBit& bit : a.Bits)
        reading.push_back(&bit);
    std::sort(reading.begin(), reading.end(), [](const PlacedBit* x, const PlacedBit* y) {
        return x->Button.Top != y->Button.Top ? x->Button.Top < y->Button.Top
                                              : x->Button.Left < y->Button.Left;
    });
    for (int i = 0; i < BitCount; ++i)
        QCOMPARE(reading[static_cast<std::size_t>(i)]->Position, BitCount - 1 - i);
    const auto& bits = a.Bits;
    QCOMPARE(bits[0].Button.Top, bits[static_cast<std::size_t>(columns - 1)].Button.Top);
    QVERIFY(bits[0].Button.Top > bits[static_cast<std::size_t>(columns)].Button.Top);
    const int pitch = bits[0].Button.Left - bits[1].Button.Left;
    QVERIFY(bits[3].Button.Left - bits[4].Button.Left > pitch);
    // Each column's indicator above its button, its power below it.
    for (const PlacedBit& bit : bits) {
        QVERIFY(bit.Indicator.Top + bit.Indicator.Height <= bit.Button.Top);
        QVERIFY(bit.Base.Y >= bit.Button.Top + bit.Button.Height);
        QVERIFY(bit.Exponent.X > bit.Base.X && bit.Exponent.Y < bit.Base.Y);
        QVERIFY(bit.Base.X >= bit.Button.Left - 4);
    }
}

void TestArrangement::compactFitsTheLaptopHeights_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Client areas left by a title bar and a panel on common school screens.
    QTest::newRow("1366x768") << 1366 << 690;
    QTest::newRow("1280x800") << 1280 << 720;
    QTest::newRow("1024x768") << 1014 << 690;
    QTest::newRow("1920x1080 at 150%") << 1270 << 650;
}

void TestArrangement::compactFitsTheLaptopHeights() {
    QFETCH(int, width);
    QFETCH(int, height);
    const Arrangement a = CompactArrangement({width, height});
    QVERIFY2(a.ClientSize.Height <= height, qPrintable(QString::number(a.ClientSize.Height)));
    // Without a height to fit, the largest buttons win even if taller.
    const Arrangement tall = CompactArrangement({width, 0});
    QVERIFY(tall.Bits[0].Button.Width >= a.Bits[0].Button.Width);
}

void TestArrangement::compactWithoutHeightIsAsLowAsItsButtonsAllow_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("side");
    QTest::newRow("narrowest phone") << 320 << 8 << 33;
    QTest::newRow("phone sideways") << 640 << 8 << 44;
    QTest::newRow("tablet sideways") << 1024 << 16 << 44;
    QTest::newRow("laptop") << 1366 << 16 << 44;
    QTest::newRow("wide and low, as a zoomed page") << 1920 << 32 << 44;
}

// A page scrolls rather than fitting a height: the largest bit buttons,
// and where several column counts give them, the lowest form.
void TestArrangement::compactWithoutHeightIsAsLowAsItsButtonsAllow() {
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(int, side);
    const Arrangement a = CompactArrangement({width, 0});
    QCOMPARE(a.BitColumnsPerRow, columns);
    QCOMPARE(a.Bits[0].Button.Width, side);
}

// Where no row count fits the height, the window scrolls: as little as any
// of them allows, not the tallest with the largest buttons, which the page
// keeps.
void TestArrangement::compactTooTallForTheHeightIsTheLeastTall() {
    for (const Size available : {Size{636, 476}, Size{958, 400}, Size{1536, 396}}) {
        const Arrangement a = CompactArrangement(available, WhenTooTall::LeastTall);
        QVERIFY(a.ClientSize.Height > available.Height);
        const Arrangement page = CompactArrangement(available);
        QCOMPARE(page.Bits[0].Button.Width,
                 CompactArrangement({available.Width, 0}).Bits[0].Button.Width);
        for (const int taller : {available.Height + 1, available.Height * 2, 0}) {
            const Arrangement other = CompactArrangement({available.Width, taller});
            QVERIFY2(a.ClientSize.Height <= other.ClientSize.Height,
                     qPrintable(QString("%1x%2: %3, with %4 high: %5")
                                    .arg(available.Width)
                                    .arg(available.Height)
                                    .arg(a.ClientSize.Height)
                                    .arg(taller)
                                    .arg(other.ClientSize.Height)));
        }
    }
}

void TestArrangement::aFingerKeepsTheComfortableButtons_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("fits");
    QTest::newRow("laptop 1366x657, mouse") << 1366 << 657 << false << 37 << true;
    QTest::newRow("laptop 1366x657, finger") << 1366 << 657 << true << 44 << false;
    QTest::newRow("1024x768, mouse") << 1024 << 768 << false << 27 << true;
    QTest::newRow("tablet 1024x768, finger") << 1024 << 768 << true << 44 << false;
    QTest::newRow("phone 360x640, mouse") << 360 << 640 << false << 38 << false;
    QTest::newRow("phone 360x640, finger") << 360 << 640 << true << 38 << false;
}

// The page's choice: the described form where it fits; else with a mouse
// the compact form that fits the height, with a finger the largest buttons.
void TestArrangement::aFingerKeepsTheComfortableButtons() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, touch);
    const Size viewport{width, height};
    QFETCH(int, side);
    QFETCH(bool, fits);
    const Arrangement a = ChooseArrangement(viewport, 100, 0, WhenTooTall::LargestButtons,
                                            touch ? Pointer::Coarse : Pointer::Fine);
    QCOMPARE(a.Kind, ArrangementKind::Compact);
    QCOMPARE(a.Bits[0].Button.Width, side);
    QCOMPARE(a.ClientSize.Height <= viewport.Height, fits);
    QVERIFY(ChooseArrangement({1920, 1080}, 100, 0, WhenTooTall::LargestButtons, Pointer::Coarse)
                .Kind == ArrangementKind::Described);
}

void TestArrangement::compactKeepsNamesCaptionsAndTabChain() {
    const Arrangement a = CompactArrangement({360, 0});
    QCOMPARE(a.Controls.size(), FormControls().size());
    for (std::size_t i = 0; i < a.Controls.size(); ++i) {
        // The very rows of the description: name, caption, kind, tab place.
        QCOMPARE(a.Controls[i].Source, &FormControls()[i]);
        QCOMPARE(a.Controls[i].TextFace.Family, FormControls()[i].TextFace.Family);
        QCOMPARE(a.Controls[i].TextFace.Bold, FormControls()[i].TextFace.Bold);
        QCOMPARE(a.Controls[i].TextFace.Italic, FormControls()[i].TextFace.Italic);
    }
    // The run buttons follow each other down the screen in tab order, as
    // the bit row's last line is above them.
    int last = a.Bits[0].Button.Top;
    for (const char* name : {"TestAllBitBtn", "OKBtn", "RetryBtn", "CloseBtn"}) {
        const int top = a.windowRect(name).Top;
        QVERIFY2(top >= last, name);
        last = top;
    }
}

void TestArrangement::compactTextColoursAreReadable() {
    const Arrangement a = CompactArrangement({360, 0});
    for (const PlacedControl& c : a.Controls) {
        if (!c.TextColour)
            continue;
        const Rgb was = *c.Source->TextColour;
        const Rgb now = *c.TextColour;
        QVERIFY2(ContrastRatio(now, ButtonFaceColour) >= 4.5, c.Source->Name.data());
        // Same hue: every channel scaled by one factor, never raised.
        QVERIFY(now.r <= was.r && now.g <= was.g && now.b <= was.b);
        const int factor = std::max({was.r, was.g, was.b});
        const int scaledTo = std::max({now.r, now.g, now.b});
        for (const auto& [w, n] : {std::pair{was.r, now.r}, {was.g, now.g}, {was.b, now.b}})
            QVERIFY(std::abs(n * factor - w * scaledTo) <= factor);
        // A colour readable already stays as drawn.
        if (ContrastRatio(was, ButtonFaceColour) >= 4.5)
            QVERIFY(now == was);
    }
    QVERIFY(ContrastRatio(a.PowerLabelColour, ButtonFaceColour) >= 4.5);
    // The two colours below 4.5 : 1 on the button face, and only they, change.
    QVERIFY(ContrastRatio(Rgb{255, 0, 0}, ButtonFaceColour) < 4.5);
    QVERIFY(ContrastRatio(Rgb{0, 128, 0}, ButtonFaceColour) < 4.5);
    QVERIFY(ReadableTextColour({0, 0, 128}) == (Rgb{0, 0, 128}));
    QVERIFY(ReadableTextColour({128, 0, 0}) == (Rgb{128, 0, 0}));
    QVERIFY(ReadableTextColour({255, 0, 0}) != (Rgb{255, 0, 0}));
    // The described arrangement keeps every colour as drawn.
    for (const PlacedControl& c : DescribedArrangement().Controls)
        QVERIFY(c.TextColour == c.Source->TextColour);
}

// The notes are sized for the longest explanation the selector writes; a
// new, longer one must be given room.
void TestArrangement::wrappingTextsHaveRoomForTheirLongestText() {
    Display display;
    std::size_t longest1 = display.NoteLabel1.size();
    std::size_t longest2 = display.NoteLabel2.size();
    for (int d = MinDivisor; d <= MaxDivisor; ++d) {
        display.CtrlUpDownPosition = d;
        CtrlUpDownClick(display);
        longest1 = std::max(longest1, display.NoteLabel1.size());
        longest2 = std::max(longest2, display.NoteLabel2.size());
    }
    for (const int width : {320, 360, 640, 1024}) {
        const Arrangement a = CompactArrangement({width, 0});
        const PlacedControl* note1 = a.find("NoteLabel1");
        const PlacedControl* note2 = a.find("NoteLabel2");
        QVERIFY(note1->Wraps && note2->Wraps);
        // At about half an em a character, each line holds this many.
        const auto fits = [](const PlacedControl* note, std::size_t chars) {
            const int perLine = note->Geometry.Width * 2 / note->TextFace.PixelSize;
            const int lines = note->Geometry.Height / (note->TextFace.PixelSize + 2);
            return static_cast<std::size_t>(perLine * lines) >= chars;
        };
        QVERIFY2(fits(note1, longest1), qPrintable(QString::number(width)));
        QVERIFY2(fits(note2, longest2), qPrintable(QString::number(width)));
        // The word's line holds the longest phrase at the mono face's exact
        // advance of 0.6 em.
        const PlacedControl* word = a.find("WordLabel");
        const int perLine = word->Geometry.Width * 10 / (6 * word->TextFace.PixelSize);
        const int lines = word->Geometry.Height / word->TextFace.PixelSize;
        QVERIFY(perLine * lines >= 86);
    }
}

void TestArrangement::aTextWrapsOnlyWhereItsWidthRunsOut_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("phone") << 360 << true;
    QTest::newRow("tablet upright") << 820 << false;
    QTest::newRow("laptop") << 1362 << false;
}

// The link under the bits: one line where its box holds it, however many
// words it has; wrapped at the box's width on a phone.
void TestArrangement::aTextWrapsOnlyWhereItsWidthRunsOut() {
    QFETCH(int, width);
    QFETCH(bool, wraps);
    const Arrangement a = CompactArrangement({width, 0});
    const PlacedControl* more = a.find("StaticText3");
    const PlacedControl* box = a.find("GroupBox1");
    const Rect& at = more->Geometry;
    const int room = box->Geometry.Width - 2 * at.Left;
    QCOMPARE(more->Wraps, wraps);
    QCOMPARE(at.Width < room, !wraps);
    const int lines = at.Height / more->TextFace.PixelSize;
    QVERIFY2(wraps ? lines >= 2 : lines == 1, qPrintable(QString::number(at.Height)));
}

void TestArrangement::scaling() {
    const Arrangement& described = DescribedArrangement();
    const Arrangement same = ScaledArrangement(described, 100);
    QCOMPARE(same.ClientSize, described.ClientSize);
    for (std::size_t i = 0; i < same.Controls.size(); ++i)
        QVERIFY(same.Controls[i].Geometry == described.Controls[i].Geometry);

    const Arrangement doubled = ScaledArrangement(described, 200);
    QCOMPARE(doubled.ClientSize, (Size{3066, 938}));
    QVERIFY(doubled.find("HEXEdit")->Geometry == (Rect{2512, 320, 466, 52}));
    QCOMPARE(doubled.find("SumValueLabel")->TextFace.PixelSize, 38);
    QVERIFY(doubled.Bits[62].Button == (Rect{88, 140, 36, 50}));
    QCOMPARE(doubled.ExponentFace.PixelSize, 10);

    // Halved, neighbours stay neighbours: edges are scaled, not sizes.
    const Arrangement half = ScaledArrangement(CompactArrangement({1366, 690}), 50);
    for (int n = 1; n < BitCount; ++n) {
        const Rect& right = half.Bits[static_cast<std::size_t>(n - 1)].Button;
        const Rect& left = half.Bits[static_cast<std::size_t>(n)].Button;
        QVERIFY(!overlap(left, right));
    }
}

QTEST_APPLESS_MAIN(TestArrangement)
#include "tst_arrangement.moc"
