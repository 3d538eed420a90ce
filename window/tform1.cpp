#include "tform1.h"

#include "accessibility.h"
#include "form_builder.h"
#include "form_fit.h"
#include "form_qt.h"
#include "light_palette.h"
#include "tbitrow.h"
#include "tbitshape.h"
#include "tformscroller.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_placement.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"
#include "register/group_words.h"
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
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// Least client area: the scroll bars, the status bar and, between them,
// room for the largest group of controls one needs whole, "Programmsteuerung"
// with the run buttons.
constexpr QSize MinimumClientSize(320, 240);

void fitToText(QLabel* label) {
    label->resize(bitorama::TextExtent(label->font(), label->text()));
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    fitToText(label);
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    bitorama::InstallAccessibleControls(); // before the first up-down, shape or status bar
    const bitorama::Control& window = bitorama::FormControls().front();
    setObjectName(bitorama::TextOf(window.Name));
    setWindowTitle(bitorama::TextOf(window.Caption));
    setFont(bitorama::FontOf(window.TextFace));
    // The window's own light palette, whatever the desktop's; its background
    // is the button face.
    setPalette(bitorama::LightPaletteOver(palette()));
    setAutoFillBackground(true);
    move(bitorama::DesignedFrameTopLeft);
    resize(bitorama::DesignedClientSize);
    setMinimumSize(MinimumClientSize);

    createControls();
    connectControls();
    createSelectorKeys();
    createClipboardKeys();

    // The button row of a picture-button form: the default button answers
    // Enter whenever the focus is not on another button, and shows it.
    FocusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            const auto* button = qobject_cast<QPushButton*>(now);
            OKBtn->setDefault(button == nullptr || button == OKBtn || button->window() != this);
        });

    FormCreate(this);
    // Measured once the labels hold the texts rendered at start.
    fitStaticTexts();
}

// Deleting the focused control moves the focus, and OKBtn may be gone by then.
TForm1::~TForm1() {
    disconnect(FocusTracking_);
}

// Every control of the form description, parents first, each in the field
// of its name.
void TForm1::createControls() {
    std::map<std::string_view, QWidget*, std::less<>> built;
    for (const bitorama::Control& control : bitorama::FormControls()) {
        built[control.Name] = control.Kind == bitorama::ControlKind::Form
                                  ? this
                                  : bitorama::BuildControl(control, built.at(control.Parent));
    }
    for (const bitorama::Control& control : bitorama::FormControls()) {
        if (!control.Buddy.empty())
            static_cast<QLabel*>(built.at(control.Name))->setBuddy(built.at(control.Buddy));
    }

    const auto take = [&built](auto*& field, std::string_view name) {
        using Class = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        field = qobject_cast<Class*>(built.at(name));
        Q_ASSERT(field != nullptr);
    };
    take(Panel1, "Panel1");
    take(GroupBox1, "GroupBox1");
    take(GroupBox2, "GroupBox2");
    take(GroupBox3, "GroupBox3");
    take(StatusBar1, "StatusBar1");
    QLabel** staticTexts[] = {
        &StaticText1,  &StaticText2,  &StaticText3,  &StaticText4,  &StaticText5,  &StaticText6,
        &StaticText7,  &StaticText8,  &StaticText9,  &StaticText10, &StaticText11, &StaticText12,
        &StaticText13, &StaticText14, &StaticText15, &StaticText16, &StaticText17, &StaticText18,
        &StaticText19, &StaticText20, &StaticText21, &StaticText22, &StaticText23, &StaticText24,
        &StaticText25, &StaticText26, &StaticText27, &StaticText28};
    for (std::size_t i = 0; i < std::size(staticTexts); ++i)
        take(*staticTexts[i], "StaticText" + std::to_string(i + 1));
    for (int k = bitorama::FirstVerdictText; k <= bitorama::LastVerdictText; ++k)
        VerdictTexts_[static_cast<std::size_t>(k - bitorama::FirstVerdictText)] =
            *staticTexts[k - 1];
    take(SumValueLabel, "SumValueLabel");
    take(PotenzLabel, "PotenzLabel");
    take(WordLabel, "WordLabel");
    take(NoteLabel1, "NoteLabel1");
    take(NoteLabel2, "NoteLabel2");
    take(HEXEdit, "HEXEdit");
    take(CtrlEdit, "CtrlEdit");
    take(CtrlUpDown, "CtrlUpDown");
    take(TestAllBitBtn, "TestAllBitBtn");
    take(OKBtn, "OKBtn");
    take(RetryBtn, "RetryBtn");
    take(CloseBtn, "CloseBtn");
}

void TForm1::connectControls() {
    connect(CtrlUpDown, &TUpDown::arrowClicked, this,
            [this](int step) { CtrlUpDownClick(CtrlUpDown, step); });
    connect(TestAllBitBtn, &QPushButton::clicked, this,
            [this] { TestAllBitBtnClick(TestAllBitBtn); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(OKBtn); });
    connect(RetryBtn, &QPushButton::clicked, this, [this] { RetryBtnClick(RetryBtn); });
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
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
    QStringList longest;
    for (int i = 0; i < StatusBar1->panelCount(); ++i)
        longest.append(StatusBar1->panelText(i));
    for (int panel : bitorama::TriadPanels)
        longest[panel] = text(bitorama::PlainDecimalText(999));
    longest[bitorama::TotalPanel] =
        text(bitorama::GroupedDecimalText(std::numeric_limits<std::int64_t>::max()));
    longest[bitorama::LastPowerPanel] = text(bitorama::PlainDecimalText(std::int64_t{1} << 62));
    StatusBar1->fitFontToTexts(longest);
}

void TForm1::FormCreate(QObject*) {
    bitorama::FormCreate(Register_, Display_);
    BitRow = new TBitRow(bitorama::FontOf(bitorama::BaseFace),
                         bitorama::FontOf(bitorama::ExponentFace), GroupBox1);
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
        // With its prefix, so that pasting it back reads it as hexadecimal.
        return QString::fromStdString(bitorama::PrefixedHexText(Register_.TotalValue));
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
    auto* box =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Zahl einfügen"),
                        QString::fromStdString(bitorama::NumberRefusalMessage(number, text)),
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
        StatusBar1->setGeometry(0, height() - bitorama::StatusBarHeight, width(),
                                bitorama::StatusBarHeight);
        return;
    }
    if (Scroller_ == nullptr)
        Scroller_ = new TFormScroller(this, Panel1, Panel1->pos(),
                                      design - QSize(0, bitorama::StatusBarHeight), StatusBar1);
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
        bitorama::PlaceWindow(screen()->availableGeometry(), frame,
                              {bitorama::DesignedFrameTopLeft, bitorama::DesignedClientSize,
                               bitorama::StatusBarHeight, extent});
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
    for (int n = 0; n < bitorama::BitCount; ++n) {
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
