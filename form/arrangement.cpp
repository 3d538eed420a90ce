#include "form/arrangement.h"

#include "form/longest_texts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace bitorama {

namespace {

// ---- Text metrics ---------------------------------------------------------

// Average advance of a character, in em. The monospaced face's is exact;
// the others are set above the widest German texts of the form, so that an
// estimate never falls short of the text as drawn.
double advance(const Face& face) {
    if (face.Family == MonoFamily)
        return 0.6;
    if (face.Family == SerifFamily)
        return 0.52;
    return 0.62;
}

int textWidth(std::string_view text, const Face& face) {
    return static_cast<int>(std::ceil(CharacterCount(text) * advance(face) * face.PixelSize)) + 2;
}

int lineHeight(const Face& face) {
    return static_cast<int>(std::ceil(face.PixelSize * 1.15)) + 1;
}

// How many lines the text takes when wrapped at spaces into `width`; a
// text as wide as textWidth() gives it is one line.
int lineCount(std::string_view text, const Face& face, int width) {
    const double space = advance(face) * face.PixelSize;
    const int room = width - textWidth("", face);
    int lines = 1;
    double used = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        const double word = CharacterCount(text.substr(start, end - start)) * space;
        if (used > 0 && used + space + word > room) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? space : 0) + word;
        }
        start = end + 1;
    }
    return lines;
}

// ---- Colours --------------------------------------------------------------

double channel(std::uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// ---- The compact arrangement ----------------------------------------------

constexpr int FormMargin = 4;   // Panel1 inside the window
constexpr int PanelPadding = 4; // group boxes inside Panel1
constexpr int BoxPadding = 8;   // contents inside a group box, left and right
constexpr int BoxTitle = 20;    // room for a group box's caption above its contents
constexpr int LineGap = 6;      // between lines of controls
constexpr int ItemGap = 12;     // between controls on one line
constexpr int CaptionGap = 8;   // between a caption and its value
constexpr int NibbleGap = 8;    // after every 4 bits
constexpr int BitRowGap = 6;
constexpr int RunButtonHeight = 36;
constexpr int StatusLineHeight = 20;

Face atLeastMinimum(Face face) {
    face.PixelSize = std::max(face.PixelSize, CompactMinimumTextPixels);
    return face;
}

struct Box {
    int Width = 0;
    int Height = 0;
};

// Places blocks left to right, starting a new line where one would run past
// the width.
class Flow {
public:
    Flow(int left, int top, int width) : Left_(left), Width_(width), X_(left), Y_(top) {}

    Point place(Box box) {
        if (X_ > Left_ && X_ + box.Width > Left_ + Width_)
            newLine();
        const Point at{X_, Y_};
        X_ += box.Width + ItemGap;
        LineHeight_ = std::max(LineHeight_, box.Height);
        return at;
    }
    void newLine() {
        if (X_ == Left_)
            return;
        X_ = Left_;
        Y_ += LineHeight_ + LineGap;
        LineHeight_ = 0;
    }
    // The bottom of the last line.
    int bottom() const { return X_ == Left_ ? Y_ - LineGap : Y_ + LineHeight_; }

private:
    int Left_;
    int Width_;
    int X_;
    int Y_;
    int LineHeight_ = 0;
};

class CompactBuilder {
public:
    CompactBuilder(int width, int columns) : Width_(width), Columns_(columns) {
        A_.Kind = ArrangementKind::Compact;
        for (const Control& control : FormControls()) {
            PlacedControl placed{&control, control.Geometry, atLeastMinimum(control.TextFace),
                                 control.TextColour, false};
            if (placed.TextColour)
                placed.TextColour = ReadableTextColour(*placed.TextColour);
            A_.Controls.push_back(placed);
        }
        A_.ButtonFace = atLeastMinimum(WindowFace);
        A_.BaseFace = Face{SansFamily, 16};
        A_.ExponentFace = Face{SansFamily, CompactMinimumTextPixels};
        A_.PowerLabelColour = ReadableTextColour(PowerLabelColour);
        A_.BitColumnsPerRow = columns;
    }

    // The bit buttons' side for this width and column count: 2 pixels
    // apart, or 1 where that makes the comfortable side.
    int buttonSide() const {
        const int apart = pitch() > CompactComfortableButtonSide ? 1 : 2;
        return std::min(CompactComfortableButtonSide, pitch() - apart);
    }
    // The side of the other targets: the divisor's arrows, the height of
    // the run buttons.
    int targetSide() const {
        return Width_ >= CompactComfortableWidth ? CompactComfortableButtonSide
                                                 : CompactMinimumButtonSide;
    }
    int runButtonHeight() const { return std::max(RunButtonHeight, targetSide()); }

    Arrangement build() {
        const int panelWidth = Width_ - 2 * FormMargin;
        const int content = panelWidth - 2 * PanelPadding;
        set("Form1", {0, 0, Width_, 0});
        int y = header(content);
        y = inputBox(y, content);
        y = checkBoxes(y + LineGap, content);
        const int panelHeight = y + PanelPadding;
        set("Panel1", {FormMargin, FormMargin, panelWidth, panelHeight});
        const int statusTop = FormMargin + panelHeight + FormMargin;
        const int statusHeight = statusPanels();
        set("StatusBar1", {0, statusTop, Width_, statusHeight});
        A_.ClientSize = {Width_, statusTop + statusHeight};
        placed("Form1").Geometry.Height = A_.ClientSize.Height;
        return A_;
    }

private:
    PlacedControl& placed(std::string_view name) {
        for (PlacedControl& control : A_.Controls)
            if (control.Source->Name == name)
                return control;
        return A_.Controls.front(); // every name asked for is the form's
    }
    void set(std::string_view name, Rect r) { placed(name).Geometry = r; }
    const Face& face(std::string_view name) { return placed(name).TextFace; }

    // A static text sized to its caption.
    Box captionBox(std::string_view name) {
        const PlacedControl& c = placed(name);
        return {textWidth(c.Source->Caption, c.TextFace), lineHeight(c.TextFace)};
    }

    // A caption with its value beside it where the line holds both, and
    // below it otherwise.
    struct Pair {
        std::string_view Caption;
        std::string_view Value;
        Box ValueBox;
    };
    Box pairBox(const Pair& pair, int width, bool& stacked) {
        const Box caption = captionBox(pair.Caption);
        stacked = caption.Width + CaptionGap + pair.ValueBox.Width > width;
        if (stacked)
            return {std::max(caption.Width, pair.ValueBox.Width),
                    caption.Height + 2 + pair.ValueBox.Height};
        return {caption.Width + CaptionGap + pair.ValueBox.Width,
                std::max(caption.Height, pair.ValueBox.Height)};
    }
    void placePair(const Pair& pair, Point at, bool stacked) {
        const Box caption = captionBox(pair.Caption);
        const Box value = pair.ValueBox;
        if (stacked) {
            set(pair.Caption, {at.X, at.Y, caption.Width, caption.Height});
            set(pair.Value, {at.X, at.Y + caption.Height + 2, value.Width, value.Height});
            return;
        }
        const int height = std::max(caption.Height, value.Height);
        set(pair.Caption,
            {at.X, at.Y + (height - caption.Height) / 2, caption.Width, caption.Height});
        set(pair.Value, {at.X + caption.Width + CaptionGap, at.Y + (height - value.Height) / 2,
                         value.Width, value.Height});
    }
    void flowPair(Flow& flow, const Pair& pair, int width) {
        bool stacked = false;
        const Box box = pairBox(pair, width, stacked);
        placePair(pair, flow.place(box), stacked);
    }

    // "Bitorama" and the two dates on Panel1.
    int header(int content) {
        Flow flow(PanelPadding, PanelPadding, content);
        const Box title = captionBox("StaticText27");
        set("StaticText27", {flow.place(title).X, PanelPadding, title.Width, title.Height});
        const Pair created{"StaticText23", "StaticText24", captionBox("StaticText24")};
        const Pair current{"StaticText25", "StaticText26", captionBox("StaticText26")};
        for (const Pair& pair : {created, current}) {
            bool stacked = false;
            const Box box = pairBox(pair, content, stacked);
            Point at = flow.place(box);
            if (at.Y == PanelPadding) // on the title's line: on its baseline
                at.Y += title.Height - box.Height - 2;
            placePair(pair, at, stacked);
        }
        return flow.bottom() + LineGap;
    }

    // "Eingabe-Komplex": the number band, the bit row and the pointer to
    // further reading.
    int inputBox(int top, int content) {
        const int inner = content - 2 * BoxPadding;
        Flow flow(BoxPadding, BoxTitle, inner);
        const Face& mono = face("SumValueLabel");
        const Box number{textWidth(LongestTextOf("SumValueLabel"), mono), lineHeight(mono)};
        flowPair(flow, {"StaticText2", "SumValueLabel", number}, inner);
        flowPair(flow, {"StaticText1", "PotenzLabel", number}, inner);
        const Box hex{std::min(placed("HEXEdit").Geometry.Width, inner), 30};
        flowPair(flow, {"StaticText22", "HEXEdit", hex}, inner);
        flow.newLine();

        // The number word on a line of its own, wrapping.
        const Box caption = captionBox("StaticText28");
        // Its lines break only between groups, as the label shows it.
        const std::string_view phrase = LongestTextOf("WordLabel");
        const Face& word = face("WordLabel");
        const Point at = flow.place({inner, 0});
        int wordLeft = at.X + caption.Width + CaptionGap;
        int wordWidth = inner - caption.Width - CaptionGap;
        int wordTop = at.Y;
        if (wordWidth < inner / 2) {
            wordLeft = at.X;
            wordWidth = inner;
            wordTop = at.Y + caption.Height + 2;
        }
        const int wordHeight = lineCount(phrase, word, wordWidth) * lineHeight(word);
        set("StaticText28", {at.X, at.Y, caption.Width, caption.Height});
        set("WordLabel", {wordLeft, wordTop, wordWidth, wordHeight});
        placed("WordLabel").Wraps = true;
        const int bandBottom = std::max(wordTop + wordHeight, at.Y + caption.Height);
        // From just above its first line, so that a band kept in view
        // shows no empty strip where the box's caption was.
        const int bandTop = BoxTitle - LineGap / 2;
        A_.NumberBand = {0, bandTop, content, bandBottom + LineGap / 2 - bandTop};

        const int rowsBottom = bitRows(bandBottom + LineGap + 4, inner);

        // The pointer to further reading, wrapping on a narrow screen.
        PlacedControl& more = placed("StaticText3");
        const int moreWidth = std::min(textWidth(more.Source->Caption, more.TextFace), inner);
        const int moreLines = lineCount(more.Source->Caption, more.TextFace, moreWidth);
        more.Wraps = moreLines > 1;
        more.Geometry = {BoxPadding, rowsBottom + LineGap, moreWidth,
                         moreLines * lineHeight(more.TextFace)};
        const int height = more.Geometry.Top + more.Geometry.Height + BoxPadding;
        set("GroupBox1", {PanelPadding, top, content, height});
        return top + height;
    }

    int pitch() const {
        return (Width_ - 2 * (FormMargin + PanelPadding + BoxPadding) -
                (Columns_ / 4 - 1) * NibbleGap) /
               Columns_;
    }

    // The bit row in lines of Columns_ positions, the highest position at
    // the start of the first line and position 0 at the end of the last,
    // each column an indicator above its button and the power below.
    int bitRows(int top, int inner) {
        const int side = buttonSide();
        const int step = std::min(pitch(), side + 4);
        const int diameter = side >= 36 ? 14 : 12;
        A_.ButtonFace.PixelSize = side >= 36 ? 14 : CompactMinimumTextPixels;
        const int baseHeight = lineHeight(A_.BaseFace);
        const int cell = diameter + 3 + side + 2 + baseHeight + 4;
        const int rows = (BitCount + Columns_ - 1) / Columns_;
        const int gridWidth = Columns_ * step + (Columns_ / 4 - 1) * NibbleGap;
        const int left = BoxPadding + (inner - gridWidth) / 2;
        // Each column's "2" and its raised position read as one label, apart
        // from its neighbours' by a third of the "2"'s height: where the
        // columns are narrow the "2" is set smaller, down to the smallest text.
        const auto labelWidth = [this](int position) {
            const double base = advance(A_.BaseFace) * A_.BaseFace.PixelSize;
            return static_cast<int>(std::ceil(base)) +
                   textWidth(std::to_string(position), A_.ExponentFace) - 2;
        };
        while (A_.BaseFace.PixelSize > CompactMinimumTextPixels &&
               labelWidth(BitCount - 1) + (A_.BaseFace.PixelSize + 2) / 3 > step)
            --A_.BaseFace.PixelSize;
        const double baseAdvance = advance(A_.BaseFace) * A_.BaseFace.PixelSize;
        for (int n = 0; n < BitCount; ++n) {
            const int row = rows - 1 - n / Columns_;
            const int column = Columns_ - 1 - n % Columns_;
            const int x = left + column * step + column / 4 * NibbleGap + (step - side) / 2;
            const int y = top + row * (cell + BitRowGap);
            PlacedBit& bit = A_.Bits[static_cast<std::size_t>(n)];
            bit.Position = n;
            bit.Indicator = {x + (side - diameter) / 2, y, diameter, diameter};
            bit.Button = {x, y + diameter + 3, side, side};
            const int labelLeft = x + (side - labelWidth(n)) / 2;
            const int labelTop = bit.Button.Top + side + 2;
            bit.Base = {labelLeft, labelTop + 4};
            bit.Exponent = {labelLeft + static_cast<int>(std::ceil(baseAdvance)), labelTop};
        }
        return top + rows * cell + (rows - 1) * BitRowGap;
    }

    // "Prüfung auf Teilbarkeit" and "Programmsteuerung": side by side where
    // the panel is wide enough, one below the other otherwise.
    int checkBoxes(int top, int content) {
        const int buttonWidth = placed("OKBtn").Geometry.Width;
        const int controlWidth = buttonWidth + 2 * BoxPadding;
        const bool beside = content - controlWidth - LineGap >= 560;
        const int checkWidth = beside ? content - controlWidth - LineGap : content;
        int checkHeight = checkBox(checkWidth);
        const int controlLeft = beside ? PanelPadding + checkWidth + LineGap : PanelPadding;
        const int controlTop = beside ? top : top + checkHeight + LineGap;
        int controlHeight = controlBox(beside ? controlWidth : content, beside);
        if (beside)
            checkHeight = controlHeight = std::max(checkHeight, controlHeight);
        set("GroupBox2", {PanelPadding, top, checkWidth, checkHeight});
        set("GroupBox3", {controlLeft, controlTop, beside ? controlWidth : content, controlHeight});
        return controlTop + controlHeight;
    }

    int checkBox(int width) {
        const int inner = width - 2 * BoxPadding;
        Flow flow(BoxPadding, BoxTitle, inner);
        // The selector: the arrows side by side, left of the divisor.
        const int arrow = targetSide();
        const int runHeight = runButtonHeight();
        const int selectorHeight = std::max({arrow, 36, runHeight});
        const Point selector = flow.place({2 * arrow + 40, selectorHeight});
        set("CtrlUpDown",
            {selector.X, selector.Y + (selectorHeight - arrow) / 2, 2 * arrow, arrow});
        set("CtrlEdit", {selector.X + 2 * arrow, selector.Y + (selectorHeight - 36) / 2, 40, 36});
        const int allWidth = placed("TestAllBitBtn").Geometry.Width;
        const Point all = flow.place({allWidth, selectorHeight});
        set("TestAllBitBtn",
            {all.X, all.Y + (selectorHeight - runHeight) / 2, allWidth, runHeight});
        flow.newLine();

        int y = flow.bottom() + LineGap;
        for (const std::string_view name : {"NoteLabel1", "NoteLabel2"}) {
            PlacedControl& note = placed(name);
            const int lines = lineCount(LongestTextOf(name), note.TextFace, inner);
            note.Geometry = {BoxPadding, y, inner, lines * lineHeight(note.TextFace)};
            note.Wraps = true;
            y += note.Geometry.Height + 4;
        }

        // The verdicts, "teilbar" beside "nicht teilbar" for each divisor,
        // as many divisors to a line as fit.
        int yes = 0;
        int no = 0;
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            yes = std::max(yes, verdict(d, true).Source->Geometry.Width);
            no = std::max(no, verdict(d, false).Source->Geometry.Width);
        }
        const int pair = yes + CaptionGap + no;
        const int perLine = std::clamp((inner + ItemGap) / (pair + ItemGap), 1, 9);
        const int height = lineHeight(verdict(MinDivisor, true).TextFace) + 1;
        y += LineGap - 4;
        for (int d = MinDivisor; d <= MaxDivisor; ++d) {
            const int i = d - MinDivisor;
            const int x = BoxPadding + i % perLine * (pair + ItemGap);
            const int top = y + i / perLine * height;
            verdict(d, true).Geometry = {x, top, yes, height};
            verdict(d, false).Geometry = {x + yes + CaptionGap, top, no, height};
        }
        const int lines = (MaxDivisor - MinDivisor + perLine) / perLine;
        return y + lines * height + BoxPadding;
    }

    PlacedControl& verdict(int divisor, bool divisible) {
        const std::string name = "StaticText" + std::to_string(VerdictText(divisor, divisible));
        return placed(std::string_view(name));
    }

    // The run buttons: one below the other beside the checks, side by side
    // where they are below them and the line holds them.
    int controlBox(int width, bool stackedButtons) {
        const int inner = width - 2 * BoxPadding;
        const int buttonWidth = std::min(placed("OKBtn").Geometry.Width, inner);
        Flow flow(BoxPadding, BoxTitle, inner);
        const int height = runButtonHeight();
        for (const std::string_view name : {"OKBtn", "RetryBtn", "CloseBtn"}) {
            if (stackedButtons)
                flow.newLine();
            const Point at = flow.place({buttonWidth, height});
            set(name, {at.X, at.Y, buttonWidth, height});
        }
        return flow.bottom() + BoxPadding;
    }

    // The panels in groups that stay together, a value beside its caption,
    // wrapping onto as many lines as they need; the last panel takes the
    // rest of its line.
    int statusPanels() {
        constexpr std::array<std::array<int, 3>, 10> groups = {{{0, 1, -1},
                                                                {2, 3, 4},
                                                                {5, 6, -1},
                                                                {7, 8, -1},
                                                                {9, 10, -1},
                                                                {11, 12, -1},
                                                                {13, 14, -1},
                                                                {15, 16, -1},
                                                                {17, 18, -1},
                                                                {-1, -1, -1}}};
        const auto width = [](int panel) {
            return (StatusPanelWidths[static_cast<std::size_t>(panel)] * 12 + 10) / 11;
        };
        int x = 0;
        int y = 0;
        for (const auto& group : groups) {
            if (group[0] < 0)
                break;
            int groupWidth = 0;
            for (const int panel : group)
                groupWidth += panel >= 0 ? width(panel) : 0;
            if (x > 0 && x + groupWidth > Width_) {
                x = 0;
                y += StatusLineHeight;
            }
            for (const int panel : group) {
                if (panel < 0)
                    continue;
                // A group wider than the whole line breaks between its panels.
                if (x > 0 && x + width(panel) > Width_) {
                    x = 0;
                    y += StatusLineHeight;
                }
                const int w = std::min(width(panel), Width_ - x);
                A_.StatusPanels[static_cast<std::size_t>(panel)] = {x, y, w, StatusLineHeight};
                x += w;
            }
        }
        Rect& last = A_.StatusPanels.back();
        last.Width = std::max(last.Width, Width_ - last.Left);
        return y + StatusLineHeight;
    }

    int Width_;
    int Columns_;
    Arrangement A_;
};

Arrangement makeDescribed() {
    Arrangement a;
    a.Kind = ArrangementKind::Described;
    const Control& form = FormControls().front();
    a.ClientSize = {form.Geometry.Width, form.Geometry.Height};
    for (const Control& control : FormControls())
        a.Controls.push_back({&control, control.Geometry, control.TextFace, control.TextColour});
    for (const BitColumn& column : BitColumns())
        a.Bits[static_cast<std::size_t>(column.Position)] = {
            column.Position, column.Indicator, column.Button, column.Base, column.Exponent};
    int x = 0;
    for (std::size_t i = 0; i < StatusPanelWidths.size(); ++i) {
        const bool last = i + 1 == StatusPanelWidths.size();
        const int width = last ? a.ClientSize.Width - x : StatusPanelWidths[i];
        a.StatusPanels[i] = {x, 0, width, StatusBarHeight};
        x += width;
    }
    const Rect box = FindControl("GroupBox1")->Geometry;
    const Rect word = FindControl("StaticText28")->Geometry;
    const int bandTop = FindControl("StaticText2")->Geometry.Top;
    a.NumberBand = {0, bandTop, box.Width, word.Top + word.Height - bandTop};
    return a;
}

int scaled(int value, int percent) {
    return static_cast<int>(std::lround(value * percent / 100.0));
}

Rect scaled(Rect r, int percent) {
    const int left = scaled(r.Left, percent);
    const int top = scaled(r.Top, percent);
    return {left, top, scaled(r.Left + r.Width, percent) - left,
            scaled(r.Top + r.Height, percent) - top};
}

Point scaled(Point p, int percent) {
    return {scaled(p.X, percent), scaled(p.Y, percent)};
}

Face scaled(Face face, int percent) {
    face.PixelSize = std::max(1, scaled(face.PixelSize, percent));
    return face;
}

} // namespace

const PlacedControl* Arrangement::find(std::string_view name) const {
    for (const PlacedControl& control : Controls)
        if (control.Source->Name == name)
            return &control;
    return nullptr;
}

Rect Arrangement::windowRect(std::string_view name) const {
    const PlacedControl* control = find(name);
    if (control == nullptr || control->Source->Kind == ControlKind::Form)
        return control != nullptr ? Rect{0, 0, ClientSize.Width, ClientSize.Height} : Rect{};
    Rect r = control->Geometry;
    for (const PlacedControl* parent = find(control->Source->Parent);
         parent != nullptr && parent->Source->Kind != ControlKind::Form;
         parent = find(parent->Source->Parent)) {
        r.Left += parent->Geometry.Left;
        r.Top += parent->Geometry.Top;
    }
    return r;
}

double ContrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableTextColour(Rgb colour) {
    Rgb darker = colour;
    for (int percent = 100; percent > 0 && ContrastRatio(darker, ButtonFaceColour) < 4.5;
         --percent) {
        const auto part = [percent](std::uint8_t c) {
            return static_cast<std::uint8_t>(c * percent / 100);
        };
        darker = {part(colour.r), part(colour.g), part(colour.b)};
    }
    return darker;
}

const Arrangement& DescribedArrangement() {
    static const Arrangement described = makeDescribed();
    return described;
}

bool DescribedArrangementFits(Size available) {
    const Size design = DescribedArrangement().ClientSize;
    return available.Width >= design.Width && available.Height >= design.Height;
}

Arrangement CompactArrangement(Size available, WhenTooTall tooTall, Pointer pointer) {
    const int width = std::max(available.Width, CompactMinimumWidth);
    if (pointer == Pointer::Coarse)
        available.Height = 0;
    Arrangement best;
    int bestSide = 0;
    bool bestFits = false;
    for (const int columns : {8, 16, 32}) {
        CompactBuilder builder(width, columns);
        const int side = builder.buttonSide();
        if (side < CompactMinimumButtonSide && columns > 8)
            continue;
        Arrangement candidate = builder.build();
        const bool fits = available.Height <= 0 || candidate.ClientSize.Height <= available.Height;
        // Fitting the height comes first; then the larger buttons, and for
        // buttons alike the more columns, which make the lower form. Where
        // none fits a given height, the larger buttons again, or the least
        // tall, which leaves the least to scroll.
        const bool asLarge = side >= bestSide;
        const bool shorter = candidate.ClientSize.Height < best.ClientSize.Height;
        const bool better =
            best.Controls.empty() || (fits && !bestFits) || (fits && bestFits && asLarge) ||
            (!fits && !bestFits && (tooTall == WhenTooTall::LeastTall ? shorter : asLarge));
        if (better) {
            best = std::move(candidate);
            bestSide = side;
            bestFits = fits;
        }
    }
    return best;
}

Arrangement ChooseArrangement(Size available, int zoom, int scrollBarExtent, WhenTooTall tooTall,
                              Pointer pointer) {
    if (zoom == 100 && DescribedArrangementFits(available))
        return DescribedArrangement();
    // The room the form has at this zoom, in its own unscaled pixels.
    Size unscaled{available.Width * 100 / zoom, available.Height * 100 / zoom};
    Arrangement chosen = DescribedArrangementFits(unscaled)
                             ? DescribedArrangement()
                             : CompactArrangement(unscaled, tooTall, pointer);
    if (chosen.ClientSize.Height > unscaled.Height && scrollBarExtent > 0) {
        unscaled.Width -= (scrollBarExtent * 100 + zoom - 1) / zoom;
        chosen = CompactArrangement(unscaled, tooTall, pointer);
    }
    return zoom == 100 ? chosen : ScaledArrangement(chosen, zoom);
}

Arrangement ScaledArrangement(const Arrangement& arrangement, int percent) {
    Arrangement a = arrangement;
    a.ClientSize = {scaled(a.ClientSize.Width, percent), scaled(a.ClientSize.Height, percent)};
    for (PlacedControl& control : a.Controls) {
        control.Geometry = scaled(control.Geometry, percent);
        control.TextFace = scaled(control.TextFace, percent);
    }
    for (PlacedBit& bit : a.Bits) {
        bit.Indicator = scaled(bit.Indicator, percent);
        bit.Button = scaled(bit.Button, percent);
        bit.Base = scaled(bit.Base, percent);
        bit.Exponent = scaled(bit.Exponent, percent);
    }
    a.ButtonFace = scaled(a.ButtonFace, percent);
    a.BaseFace = scaled(a.BaseFace, percent);
    a.ExponentFace = scaled(a.ExponentFace, percent);
    for (Rect& panel : a.StatusPanels)
        panel = scaled(panel, percent);
    a.NumberBand = scaled(a.NumberBand, percent);
    return a;
}

} // namespace bitorama
