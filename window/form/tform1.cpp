#include "tform1.h"

#include "accessibility.h"
#include "form_builder.h"
#include "form_fit.h"
#include "form_qt.h"
#include "key_chord.h"
#include "light_palette.h"
#include "taidssection.h"
#include "tbitrow.h"
#include "tbitshape.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "tupdown.h"
#include "window_placement.h"

#include "session/aids.h"
#include "session/rules.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

// The form's construction from its description, and the way from Qt's
// clicks and keys to the session. Rendering the session's View and carrying
// out its outcomes: tform1_render.cpp; the number menu, the clipboard and
// the messages: tform1_numbers.cpp; meeting the screen and its faces:
// tform1_screen.cpp.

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
    createBitRow();
    connectControls();

    FocusTracking_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // The button row of a picture-button form shows its default
            // button framed whenever the focus is not on another button.
            const auto* button = qobject_cast<QPushButton*>(now);
            OKBtn->setDefault(button == nullptr || button == OKBtn || button->window() != this);
            // Moved by Tab, a click or the window's activation: the session
            // follows.
            // Onto a part of a number word or off it, the marks follow.
            if (now == nullptr || now->window() == this)
                apply(Session_.focusMoved(focusedName()));
        });

    setTabChain();
    render();
    if (QWidget* start = widgetNamed(Session_.focus()))
        start->setFocus();
    // Measured once the labels hold the texts rendered at start.
    fitStaticTexts();
    for (QLabel* label : VerdictTexts_)
        label->installEventFilter(this);
    for (QLabel* label : {WordLabel, StaticText28})
        label->installEventFilter(this);
}

// Deleting the focused control moves the focus, and OKBtn may be gone by then;
// a menu or message deleted while open closes, and the session is gone by
// then.
TForm1::~TForm1() {
    disconnect(FocusTracking_);
    if (NumberMenu_ != nullptr)
        NumberMenu_->disconnect(this);
    if (Message_ != nullptr)
        Message_->disconnect(this);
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
    Named_ = built;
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

// The bit row and its indicators, below the controls of the description.
void TForm1::createBitRow() {
    BitRow = new TBitRow(bitorama::FontOf(bitorama::BaseFace),
                         bitorama::FontOf(bitorama::ExponentFace), GroupBox1);
    for (int n = 0; n < bitorama::BitCount; ++n)
        BitShapes[static_cast<std::size_t>(n)] = BitRow->shape(n);
    BitRow->show();
}

// A click on a control is the session's: a bit button, the selector's
// arrows and every control whose row in the description names what a
// click on it runs.
void TForm1::connectControls() {
    connect(BitRow, &TBitRow::bitClicked, this,
            [this](int position) { apply(Session_.click(bitorama::BitButtonName(position))); });
    for (const bitorama::Control& control : bitorama::FormControls()) {
        if (control.ClickAction.empty())
            continue;
        QWidget* widget = Named_.at(control.Name);
        const std::string_view name = control.Name;
        if (auto* upDown = qobject_cast<TUpDown*>(widget))
            connect(upDown, &TUpDown::arrowClicked, this,
                    [this, name](int step) { apply(Session_.click(name, step)); });
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::clicked, this,
                    [this, name] { apply(Session_.click(name)); });
    }
}

// The tab chain of the rules; the controls in it take the keys first.
void TForm1::setTabChain() {
    QWidget* previous = nullptr;
    for (const std::string& name : bitorama::TabChain()) {
        QWidget* widget = widgetNamed(name);
        if (previous != nullptr)
            setTabOrder(previous, widget);
        widget->installEventFilter(this);
        previous = widget;
    }
}

QWidget* TForm1::widgetNamed(std::string_view name) const {
    if (const int position = bitorama::BitButtonPosition(name); position >= 0)
        return BitRow->button(position);
    if (name == bitorama::MessageOkName)
        return Message_ != nullptr ? Message_->button(QMessageBox::Ok) : nullptr;
    if (bitorama::IsAidsControl(name)) {
        if (Aids_ == nullptr)
            return nullptr;
        for (QWidget* control : Aids_->controls()) {
            if (control->objectName() == bitorama::TextOf(name))
                return control;
        }
        return nullptr;
    }
    const auto found = Named_.find(name);
    return found != Named_.end() ? found->second : nullptr;
}

std::string TForm1::focusedName() const {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != this)
        return {};
    return focused->objectName().toStdString();
}

// Every key goes to the session, which answers it or leaves it to Qt (Tab,
// and the keys it has no rule for); Space, which a focused button takes
// itself and then reports as its click, stays Qt's. A chord of the
// program's own has its ShortcutOverride taken, so that no shortcut of
// Qt's (a button's mnemonic) acts on it before the session hears it.
bool TForm1::takesKey(QKeyEvent* event) const {
    const std::string chord = bitorama::ChordOf(*event);
    const bitorama::KeyBinding* binding =
        chord.empty() ? nullptr
                      : bitorama::FindKeyBinding(chord, focusedName(), Session_.aidsShown());
    return binding != nullptr && !binding->Native;
}

bool TForm1::sessionKey(QKeyEvent* event) {
    const std::string chord = bitorama::ChordOf(*event);
    if (chord.empty())
        return false;
    const std::string focused = focusedName();
    const bitorama::KeyBinding* binding =
        bitorama::FindKeyBinding(chord, focused, Session_.aidsShown());
    if (binding != nullptr && binding->Native)
        return false;
    const bitorama::Outcome outcome = Session_.key(chord, focused);
    if (!outcome.Handled)
        return false;
    event->accept();
    apply(outcome);
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (!sessionKey(event))
        QWidget::keyPressEvent(event);
}
