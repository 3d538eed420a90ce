#include "tform1.h"

#include "accessibility.h"
#include "button_pictures.h"
#include "form_fit.h"
#include "light_palette.h"
#include "tbitrow.h"
#include "tbitshape.h"
#include "tformscroller.h"
#include "tgroupbox.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "register/number_parse.h"
#include "register/number_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// The layout was drawn with Windows fonts; these are Debian's faces with the
// same character widths. Heights are character heights in pixels, so the
// layout does not depend on the screen's resolution.
const char* const SerifFace = "Liberation Serif"; // for Times New Roman
const char* const MonoFace = "Liberation Mono";   // for Courier New
const char* const SansFace = "Liberation Sans";   // for MS Sans Serif
constexpr int DefaultPixels = 11;
// The status bar's font stands for the desktop's small sans status-bar face;
// at 11 px the longest total, "9.223.372.036.854.775.807", fits its panel.
constexpr int StatusBarPixels = 11;

enum Style { Plain = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

const QColor Maroon(128, 0, 0);
const QColor Green(0, 128, 0);
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);

constexpr int StatusBarHeight = 19;
// Least client area: the scroll bars, the status bar and, between them,
// room for the largest group of controls one needs whole, "Programmsteuerung"
// with the run buttons.
constexpr QSize MinimumClientSize(320, 240);

QFont face(const char* family, int pixels, int style = Plain) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setKerning(false); // the layout's text widths are sums of glyph advances
    return font;
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A label that sizes itself to its text: as wide as the text advances, and
// as high as the font's ascent and descent, each rounded up to whole pixels.
QSize textExtent(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return {qRound(metrics.horizontalAdvance(text)),
            qCeil(metrics.ascent()) + qCeil(metrics.descent())};
}

void fitToText(QLabel* label) {
    label->resize(textExtent(label->font(), label->text()));
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    fitToText(label);
}

QLabel* makeText(QWidget* parent, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A static text: fixed position and size.
QLabel* makeStaticText(QWidget* parent, const char* name, const QRect& geometry,
                       const QString& caption, const QFont& font, const QColor& colour = QColor()) {
    QLabel* label = makeText(parent, name, caption);
    label->setGeometry(geometry);
    label->setFont(font);
    if (colour.isValid())
        setTextColour(label, colour);
    return label;
}

// A label that grows with its text; its text comes from the Display.
QLabel* makeFittedLabel(QWidget* parent, const char* name, QPoint topLeft, const QFont& font) {
    QLabel* label = makeText(parent, name, QString());
    label->move(topLeft);
    label->setFont(font);
    return label;
}

// A value shown in an edit that takes no input. It stays disabled (no focus,
// no editing, not enabled for assistive technology) but its value is drawn
// in the normal text colour, not in the faint disabled one.
QLineEdit* makeDisabledEdit(QWidget* parent, const char* name, const QRect& geometry,
                            const QFont& font) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    edit->setFont(font);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     palette.color(QPalette::Active, QPalette::Text));
    edit->setPalette(palette);
    edit->setEnabled(false);
    return edit;
}

QPushButton* makePictureButton(QWidget* parent, const char* name, const QRect& geometry,
                               const QString& caption, bitorama::ButtonKind kind) {
    auto* button = new QPushButton(bitorama::ButtonPicture(kind), caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(true);
    return button;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& title) {
    auto* box = new TGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    bitorama::InstallAccessibleControls(); // before the first up-down, shape or status bar
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Anwendung der Zifferkunde auf sehr große Zahlen"));
    setFont(face(SansFace, DefaultPixels));
    // The window's own light palette, whatever the desktop's; its background
    // is the button face.
    setPalette(bitorama::LightPaletteOver(palette()));
    setAutoFillBackground(true);
    move(bitorama::DesignedFramePosition);
    resize(bitorama::DesignedClientSize);
    setMinimumSize(MinimumClientSize);

    createHeader();
    createInputGroup();
    createCheckGroup();
    createControlGroup();
    createStatusBar();
    createSelectorKeys();
    createClipboardKeys();
    render(true);
    fitStaticTexts();

    // The button row of a picture-button form: the default button answers
    // Enter whenever the focus is not on another button, and shows it.
    FocusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            const auto* button = qobject_cast<QPushButton*>(now);
            OKBtn->setDefault(button == nullptr || button == OKBtn || button->window() != this);
        });

    FormCreate(this);
}

// Deleting the focused control moves the focus, and OKBtn may be gone by then.
TForm1::~TForm1() {
    disconnect(FocusTracking_);
}

void TForm1::createHeader() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    Panel1->setGeometry(8, 8, 1521, 441);

    StaticText27 =
        makeStaticText(Panel1, "StaticText27", {8, 8, 355, 28}, QStringLiteral("Bitorama"),
                       face(SerifFace, 21, BoldItalic), Maroon);
    StaticText23 =
        makeStaticText(Panel1, "StaticText23", {1080, 16, 40, 18}, QStringLiteral("Erstellt:"),
                       face(SerifFace, 11, BoldItalic), Green);
    StaticText24 =
        makeStaticText(Panel1, "StaticText24", {1120, 16, 52, 18}, QStringLiteral("23.6.2023"),
                       face(SerifFace, 11, BoldItalic), Green);
    StaticText25 = makeStaticText(Panel1, "StaticText25", {1328, 16, 110, 18},
                                  QStringLiteral("Aktueller Arbeitsstand:"),
                                  face(SerifFace, 11, BoldItalic), Red);
    StaticText26 = makeStaticText(Panel1, "StaticText26", {1448, 16, 46, 18},
                                  QStringLiteral("3.6.2024"), face(SerifFace, 11, BoldItalic), Red);
}

void TForm1::createInputGroup() {
    GroupBox1 =
        makeGroupBox(Panel1, "GroupBox1", {0, 40, 1505, 225}, QStringLiteral("Eingabe-Komplex"));
    const QFont caption = face(SerifFace, 16, BoldItalic);
    const QFont number = face(MonoFace, 19, Bold);

    StaticText2 = makeStaticText(GroupBox1, "StaticText2", {8, 136, 184, 23},
                                 QStringLiteral("Aktueller Gesamtwertwert:"), caption);
    SumValueLabel = makeFittedLabel(GroupBox1, "SumValueLabel", {200, 136}, number);
    StaticText1 = makeStaticText(GroupBox1, "StaticText1", {600, 136, 161, 23},
                                 QStringLiteral("Aktueller Eingabewert:"), caption);
    PotenzLabel = makeFittedLabel(GroupBox1, "PotenzLabel", {760, 136}, number);
    StaticText3 = makeStaticText(
        GroupBox1, "StaticText3", {1088, 136, 399, 20},
        QStringLiteral("... wer mehr wissen will: https://www.example.org/vorsaetze.html"),
        face(SerifFace, 13, BoldItalic), Navy);
    StaticText22 = makeStaticText(GroupBox1, "StaticText22", {1200, 168, 26, 17},
                                  QStringLiteral("HEX"), font());
    HEXEdit =
        makeDisabledEdit(GroupBox1, "HEXEdit", {1256, 160, 233, 26}, face(MonoFace, 16, Bold));
    HEXEdit->setAccessibleName(StaticText22->text());
    StaticText22->setBuddy(HEXEdit);
    StaticText28 = makeStaticText(GroupBox1, "StaticText28", {8, 184, 103, 26},
                                  QStringLiteral("Zahlwort:"), number);
    WordLabel = makeFittedLabel(GroupBox1, "WordLabel", {128, 184}, face(MonoFace, 19, BoldItalic));
}

void TForm1::createCheckGroup() {
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {0, 272, 1233, 161},
                             QStringLiteral("Prüfung auf Teilbarkeit"));
    const QFont note = face(SerifFace, 19, BoldItalic);
    NoteLabel1 = makeFittedLabel(GroupBox2, "NoteLabel1", {40, 48}, note);
    NoteLabel2 = makeFittedLabel(GroupBox2, "NoteLabel2", {40, 88}, note);

    CtrlUpDown = new TUpDown(GroupBox2);
    CtrlUpDown->setObjectName(QStringLiteral("CtrlUpDown"));
    CtrlUpDown->setGeometry(1176, 24, 17, 25);
    CtrlUpDown->setRange(bitorama::MinDivisor, bitorama::MaxDivisor);
    CtrlUpDown->setAccessibleName(QStringLiteral("Teiler wählen"));
    CtrlUpDown->upButton()->setAccessibleName(QStringLiteral("Teiler erhöhen"));
    CtrlUpDown->downButton()->setAccessibleName(QStringLiteral("Teiler verringern"));
    connect(CtrlUpDown, &TUpDown::arrowClicked, this,
            [this](int step) { CtrlUpDownClick(CtrlUpDown, step); });
    CtrlEdit =
        makeDisabledEdit(GroupBox2, "CtrlEdit", {1192, 24, 25, 26}, face(MonoFace, 16, Bold));
    CtrlEdit->setAccessibleName(QStringLiteral("Teiler"));

    TestAllBitBtn = makePictureButton(GroupBox2, "TestAllBitBtn", {1040, 80, 179, 25},
                                      QStringLiteral("&Alle"), bitorama::ButtonKind::All);
    connect(TestAllBitBtn, &QPushButton::clicked, this,
            [this] { TestAllBitBtnClick(TestAllBitBtn); });

    // One row per divisor d: "teilbar durch d!!!" in green on the left,
    // "nicht teilbar durch d!!!" in red on the right.
    const QFont verdict = face(SerifFace, 13, BoldItalic);
    QLabel** verdictFields[] = {
        &StaticText4,  &StaticText5,  &StaticText6,  &StaticText7,  &StaticText8,  &StaticText9,
        &StaticText10, &StaticText11, &StaticText12, &StaticText13, &StaticText14, &StaticText15,
        &StaticText16, &StaticText17, &StaticText18, &StaticText19, &StaticText20, &StaticText21};
    for (int d = bitorama::MinDivisor; d <= bitorama::MaxDivisor; ++d) {
        const int row = 8 + 16 * (d - 2);
        for (bool divisible : {true, false}) {
            const int number = bitorama::VerdictText(d, divisible);
            QRect geometry;
            if (divisible)
                geometry = d < 10 ? QRect(736, row, 101, 20) : QRect(728, 136, 108, 20);
            else
                geometry = d < 10 ? QRect(856, row, 132, 20) : QRect(856, 133, 139, 20);
            const QString caption = (divisible ? QStringLiteral("teilbar durch %1!!!")
                                               : QStringLiteral("nicht teilbar durch %1!!!"))
                                        .arg(d);
            const QByteArray name = "StaticText" + QByteArray::number(number);
            const auto index = static_cast<std::size_t>(number - bitorama::FirstVerdictText);
            VerdictTexts_[index] = makeStaticText(GroupBox2, name.constData(), geometry, caption,
                                                  verdict, divisible ? Green : Red);
            *verdictFields[index] = VerdictTexts_[index];
        }
    }
}

void TForm1::createControlGroup() {
    GroupBox3 = makeGroupBox(Panel1, "GroupBox3", {1256, 272, 249, 161},
                             QStringLiteral("Programmsteuerung"));
    OKBtn = makePictureButton(GroupBox3, "OKBtn", {16, 32, 217, 25},
                              QStringLiteral("Teilbarkeiten prüfen"), bitorama::ButtonKind::OK);
    RetryBtn = makePictureButton(GroupBox3, "RetryBtn", {16, 80, 217, 25},
                                 QStringLiteral("&Wiederholen"), bitorama::ButtonKind::Retry);
    CloseBtn = makePictureButton(GroupBox3, "CloseBtn", {16, 128, 217, 25},
                                 QStringLiteral("S&chließen"), bitorama::ButtonKind::Close);
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
    connect(RetryBtn, &QPushButton::clicked, this, [this] { RetryBtnClick(RetryBtn); });
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::createStatusBar() {
    StatusBar1 = new TStatusBar(
        {150, 150, 150, 150, 60, 50, 60, 50, 60, 50, 60, 50, 65, 50, 60, 50, 60, 50, 50}, this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFont(face(SansFace, StatusBarPixels));
    StatusBar1->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
}

// Where a face other than the designed one stands in, the static texts grow
// to their captions and the status bar's font shrinks until each panel holds
// its longest text: a caption, the largest total, the largest power and a
// three-digit group.
void TForm1::fitStaticTexts() {
    const QList<QLabel*> staticTexts = {
        StaticText1,  StaticText2,  StaticText3,  StaticText4,  StaticText5,  StaticText6,
        StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
        StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18,
        StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24,
        StaticText25, StaticText26, StaticText27, StaticText28};
    bitorama::GrowStaticTexts(staticTexts,
                              {SumValueLabel, PotenzLabel, WordLabel, NoteLabel1, NoteLabel2});

    if (bitorama::DesignedFaceInstalled(StatusBar1->font()))
        return;
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    const QString group = text(bitorama::PlainDecimalText(999));
    QStringList longest;
    for (int i = 0; i < StatusBar1->panelCount(); ++i)
        longest.append(i % 2 == 1 && i >= 5 ? group : StatusBar1->panelText(i));
    longest[1] = text(bitorama::GroupedDecimalText(std::numeric_limits<std::int64_t>::max()));
    longest[3] = text(bitorama::PlainDecimalText(std::int64_t{1} << 62));
    StatusBar1->fitFontToTexts(longest);
}

void TForm1::FormCreate(QObject*) {
    bitorama::FormCreate(Register_, Display_);
    BitRow =
        new TBitRow(face(SansFace, 13), face(SansFace, 5), GroupBox1); // 10 pt and 4 pt at 96 dpi
    for (int n = 0; n < bitorama::BitCount; ++n)
        BitShapes[static_cast<std::size_t>(n)] = BitRow->shape(n);
    connect(BitRow, &TBitRow::bitClicked, this,
            [this](int position) { BitButtonClick(BitRow->button(position)); });
    BitRow->show();
    setTabChain();
    render(true);
    BitRow->button(0)->setFocus();
}

// Tab runs through the bit buttons from 0 to 62, then the run buttons.
void TForm1::setTabChain() {
    QWidget* previous = nullptr;
    for (int n = 0; n < bitorama::BitCount; ++n) {
        QPushButton* button = BitRow->button(n);
        if (previous != nullptr)
            setTabOrder(previous, button);
        previous = button;
    }
    for (QWidget* button : {static_cast<QWidget*>(TestAllBitBtn), static_cast<QWidget*>(OKBtn),
                            static_cast<QWidget*>(RetryBtn), static_cast<QWidget*>(CloseBtn)}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

// Ctrl+Up and Ctrl+Down anywhere in the window act as clicks on the
// selector's arrows.
void TForm1::createSelectorKeys() {
    for (int step : {+1, -1}) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::CTRL | (step > 0 ? Qt::Key_Up : Qt::Key_Down)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, step] { CtrlUpDownClick(CtrlUpDown, step); });
    }
}

// Ctrl+C copies the total as SumValueLabel shows it; Ctrl+V and Shift+Insert
// paste a number; the menu key and Shift+F10 open the number menu at the
// focused control, as a right click does at the mouse.
void TForm1::createClipboardKeys() {
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), this);
    connect(copy, &QShortcut::activated, this, [this] { CopyNumber(NumberForm::Grouped); });
    auto* paste = new QShortcut(this);
    paste->setKeys({QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    connect(paste, &QShortcut::activated, this, [this, paste] { PasteNumber(paste); });
    auto* menu = new QShortcut(this);
    menu->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu, &QShortcut::activated, this, [this] {
        const QWidget* at = QApplication::focusWidget();
        if (at == nullptr || at->window() != this)
            at = this;
        showNumberMenu(at->mapToGlobal(at->rect().center()));
    });
}

QString TForm1::numberText(NumberForm form) const {
    switch (form) {
    case NumberForm::Grouped:
        return SumValueLabel->text();
    case NumberForm::Digits:
        return QString::fromStdString(bitorama::PlainDecimalText(Register_.TotalValue));
    case NumberForm::Hex:
        return HEXEdit->text();
    case NumberForm::Word:
        return WordLabel->text();
    case NumberForm::SpelledOut:
        return WordLabel->toolTip();
    }
    return {};
}

void TForm1::CopyNumber(NumberForm form) {
    QGuiApplication::clipboard()->setText(numberText(form));
}

// A number from the clipboard reaches the register by the path of clicks;
// anything else changes nothing and is explained.
void TForm1::PasteNumber(QObject*) {
    const QByteArray pasted = QGuiApplication::clipboard()->text().toUtf8();
    const std::string_view text(pasted.constData(), static_cast<std::size_t>(pasted.size()));
    const bitorama::ParsedNumber number = bitorama::ParseNumber(text);
    if (number.Accepted) {
        bitorama::LoadValue(Register_, Display_, number.Value);
        render();
        return;
    }
    auto* box = new QMessageBox(
        QMessageBox::Warning, QStringLiteral("Zahl einfügen"),
        QString::fromStdString(bitorama::NumberRefusalMessage(number.Refusal, text)),
        QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("PasteMessage"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    showNumberMenu(event->globalPos());
}

void TForm1::showNumberMenu(const QPoint& globalPos) {
    if (NumberMenu_ == nullptr) {
        NumberMenu_ = new TNumberMenu(this);
        connect(NumberMenu_, &TNumberMenu::copyRequested, this, &TForm1::CopyNumber);
        connect(NumberMenu_, &TNumberMenu::pasteRequested, this,
                [this] { PasteNumber(NumberMenu_); });
    }
    NumberMenu_->popup(globalPos);
}

void TForm1::BitButtonClick(QObject* Sender) {
    const int tag = Sender->property("Tag").toInt();
    bitorama::BitButtonClick(Register_, Display_, static_cast<std::uint8_t>(tag));
    render();
}

void TForm1::CtrlUpDownClick(QObject*, int step) {
    bitorama::CtrlUpDownStep(Display_, step);
    render();
}

void TForm1::OKBtnClick(QObject*) {
    bitorama::OKBtnClick(Register_, Display_);
    render();
}

void TForm1::RetryBtnClick(QObject*) {
    bitorama::RetryBtnClick(Register_, Display_);
    render();
    // Back to the start, where the focus is on bit 0: one more Enter or
    // Space toggles a bit rather than reaching "Schließen".
    BitRow->button(0)->setFocus(Qt::OtherFocusReason);
}

void TForm1::TestAllBitBtnClick(QObject*) {
    bitorama::TestAllBitBtnClick(Register_, Display_);
    render();
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // A focused button takes Enter itself; what reaches the window goes to
    // the default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && OKBtn->isEnabled()) {
        OKBtn->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// As designed or larger, only the status bar follows the size. Smaller, the
// client area scrolls; from then on the scroller lays the window out.
void TForm1::resizeEvent(QResizeEvent*) {
    const QSize design = bitorama::DesignedClientSize;
    if (Scroller_ == nullptr && width() >= design.width() && height() >= design.height()) {
        StatusBar1->setGeometry(0, height() - StatusBarHeight, width(), StatusBarHeight);
        return;
    }
    if (Scroller_ == nullptr)
        Scroller_ = new TFormScroller(this, Panel1, Panel1->pos(),
                                      design - QSize(0, StatusBarHeight), StatusBar1);
    Scroller_->layout();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Placed_)
        return;
    Placed_ = true;
    placeOnScreen();
    // A window that opens scrolled shows where the keyboard focus is.
    if (Scroller_ != nullptr && focusWidget() != nullptr)
        Scroller_->ensureVisible(focusWidget());
}

// Once the window manager has put its frame around the window, the frame
// must lie inside the available area too; it is placed once more if not.
void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!FrameUnknown_ || frameGeometry() == geometry())
        return;
    FrameUnknown_ = false;
    if (!screen()->availableGeometry().contains(frameGeometry()))
        placeOnScreen();
}

// The window opens whole inside the available area of its screen, at its
// designed place and size wherever they fit (form_fit.h).
void TForm1::placeOnScreen() {
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    FrameUnknown_ = frame.isNull();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bitorama::WindowPlacement placement =
        bitorama::PlaceWindow(screen()->availableGeometry(), frame, extent, StatusBarHeight);
    if (placement.clientSize != size())
        resize(placement.clientSize);
    if (placement.framePosition != pos())
        move(placement.framePosition);
}

void TForm1::render(bool everything) {
    const bitorama::Display& d = Display_;
    const bitorama::Display& shown = Shown_;
    const auto changed = [&](auto member) { return everything || d.*member != shown.*member; };
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };

    if (changed(&bitorama::Display::PotenzLabel))
        setFittedText(PotenzLabel, text(d.PotenzLabel));
    if (changed(&bitorama::Display::SumValueLabel))
        setFittedText(SumValueLabel, text(d.SumValueLabel));
    if (changed(&bitorama::Display::WordLabel))
        setFittedText(WordLabel, text(d.WordLabel));
    if (changed(&bitorama::Display::HEXEdit))
        HEXEdit->setText(text(d.HEXEdit));
    if (changed(&bitorama::Display::CtrlEdit))
        CtrlEdit->setText(text(d.CtrlEdit));
    if (changed(&bitorama::Display::NoteLabel1))
        setFittedText(NoteLabel1, text(d.NoteLabel1));
    if (changed(&bitorama::Display::NoteLabel2))
        setFittedText(NoteLabel2, text(d.NoteLabel2));
    if (changed(&bitorama::Display::NoteLabel2Visible))
        NoteLabel2->setVisible(d.NoteLabel2Visible);
    if (changed(&bitorama::Display::CtrlUpDownPosition))
        CtrlUpDown->setPosition(d.CtrlUpDownPosition);

    for (int i = 0; i < bitorama::StatusPanelCount; ++i) {
        const auto& panel = d.StatusBar1[static_cast<std::size_t>(i)];
        if (everything || panel != shown.StatusBar1[static_cast<std::size_t>(i)])
            StatusBar1->setPanelText(i, text(panel));
    }
    for (std::size_t i = 0; i < VerdictTexts_.size(); ++i) {
        if (everything || d.VerdictVisible[i] != shown.VerdictVisible[i])
            VerdictTexts_[i]->setVisible(d.VerdictVisible[i]);
        // The rule applied to the number of the run that showed the verdict.
        if (everything || d.VerdictWorking[i] != shown.VerdictWorking[i]) {
            VerdictTexts_[i]->setToolTip(text(d.VerdictWorking[i]));
            VerdictTexts_[i]->setAccessibleDescription(text(d.VerdictWorking[i]));
        }
    }
    if (changed(&bitorama::Display::SpelledOutWord)) {
        const QString word = text(d.SpelledOutWord);
        for (QLabel* label : {WordLabel, StaticText28}) {
            label->setToolTip(word);
            label->setAccessibleDescription(word);
        }
    }
    for (int n = 0; n < bitorama::BitCount && BitRow != nullptr; ++n) {
        const bitorama::Rgb fill = d.BitShapes[static_cast<std::size_t>(n)];
        if (everything || fill != shown.BitShapes[static_cast<std::size_t>(n)])
            BitRow->showState(n, QColor(fill.r, fill.g, fill.b), bitorama::IsSet(d, n));
    }

    // Buttons are enabled before others are disabled, so that the focus can
    // move on to a usable one before its own button goes: after a run to
    // "Wiederholen", the next thing to press, and otherwise to bit 0. Left
    // to Qt it would move along the tab chain, which after a reset ends on
    // "Schließen".
    const std::pair<QPushButton*, bool> buttons[] = {
        {OKBtn, changed(&bitorama::Display::OKBtnEnabled)},
        {TestAllBitBtn, changed(&bitorama::Display::TestAllBitBtnEnabled)},
        {RetryBtn, changed(&bitorama::Display::RetryBtnEnabled)}};
    const bool enabled[] = {d.OKBtnEnabled, d.TestAllBitBtnEnabled, d.RetryBtnEnabled};
    for (bool pass : {true, false}) {
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            QPushButton* button = buttons[i].first;
            if (!buttons[i].second || enabled[i] != pass)
                continue;
            if (!pass && button->hasFocus())
                (d.RetryBtnEnabled ? RetryBtn : BitRow->button(0))->setFocus(Qt::OtherFocusReason);
            button->setEnabled(enabled[i]);
        }
    }

    Shown_ = Display_;
}
