#include "tform1.h"

#include "accessibility.h"
#include "form_builder.h"
#include "form_fit.h"
#include "form_qt.h"
#include "light_palette.h"
#include "tbitrow.h"
#include "tbitshape.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_placement.h"

#include "divisibility/rule_selector.h"
#include "divisibility/test_runs.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

// The form's construction from its description, its handlers and its keys.
// Rendering the Display: tform1_render.cpp; copying and pasting numbers:
// tform1_numbers.cpp; meeting the screen and its faces: tform1_screen.cpp.

namespace {

// Least client area: the scroll bars, the status bar and, between them,
// room for the largest group of controls one needs whole, "Programmsteuerung"
// with the run buttons.
constexpr QSize MinimumClientSize(320, 240);

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    bitorama::InstallAccessibleControls(); // before the first up-down, shape or status bar
    const bitorama::Control& window = bitorama::FormControls().front();
    setObjectName(bitorama::TextOf(window.Name));
    setWindowTitle(bitorama::TextOf(window.Caption));
    setFont(bitorama::FontOf(window.TextFace));
    // The program's light look, whatever the desktop's; the window's
    // background is the button face.
    keepLightLook();
    setAutoFillBackground(true);
    move(bitorama::DesignedFrameTopLeft);
    resize(bitorama::DesignedClientSize);
    setMinimumSize(MinimumClientSize);

    createControls();
    connectControls();
    createSelectorKeys();
    createClipboardKeys();
    createZoomKeys();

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
    for (QLabel* label : VerdictTexts_)
        label->installEventFilter(this);
    for (QLabel* label : {WordLabel, StaticText28})
        label->installEventFilter(this);
}

// Deleting the focused control moves the focus, and OKBtn may be gone by then.
TForm1::~TForm1() {
    disconnect(FocusTracking_);
}

// Every control of the form description, parents first, each in the field
// of its name.
void TForm1::createControls() {
    std::map<std::string_view, QWidget*, std::less<>> built;
    Widgets_.reserve(bitorama::FormControls().size());
    for (const bitorama::Control& control : bitorama::FormControls()) {
        QWidget* widget = control.Kind == bitorama::ControlKind::Form
                              ? this
                              : bitorama::BuildControl(control, built.at(control.Parent));
        built[control.Name] = widget;
        Widgets_.push_back(widget);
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
