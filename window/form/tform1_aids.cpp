// The learning aids in the window: their section below the form's controls,
// the marks on the bit row, the total, the hexadecimal value and the status
// panels, and the number menu's switch, all as the session's View says.

#include "tform1.h"

#include "form_qt.h"
#include "taidssection.h"
#include "tbitrow.h"
#include "tformscroller.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "ttextmarks.h"

#include "session/rules.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Between the form's lowest group box and the section.
constexpr int AidsGap = 4;

int rowOf(bitorama::MenuEntry entry) {
    const auto rows = bitorama::NumberMenuRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Entry == entry)
            return static_cast<int>(i);
    }
    return -1;
}

// The controls on the form's panel the section goes below.
constexpr std::string_view PanelBoxes[] = {"GroupBox1", "GroupBox2", "GroupBox3"};

int lowestBox(const bitorama::Arrangement& a) {
    int bottom = 0;
    for (std::string_view box : PanelBoxes) {
        const bitorama::Rect& r = a.find(box)->Geometry;
        bottom = std::max(bottom, r.Top + r.Height);
    }
    return bottom;
}

} // namespace

void TForm1::showAids(bool shown) {
    apply(Session_.showAids(shown));
}

// The number menu's row checked while the aids are shown.
void TForm1::renderAidsSwitch() {
    if (NumberMenu_ == nullptr)
        return;
    if (QAction* row = NumberMenu_->entry(rowOf(bitorama::MenuEntry::LearningAids)))
        row->setChecked(Session_.aidsShown());
}

void TForm1::createAids() {
    Aids_ = new TAidsSection(Panel1);
    connect(Aids_, &TAidsSection::pressed, this,
            [this](const QString& name) { apply(Session_.click(name.toStdString())); });
    // Off a part the pointer marks the focused part's digits, if a part
    // has the focus, else none.
    connect(Aids_, &TAidsSection::pointed, this, [this](const QString& name) {
        std::string part = name.toStdString();
        if (part.empty() && bitorama::ParsePartName(focusedName()))
            part = focusedName();
        apply(Session_.pointPart(part));
    });
    TotalMarks_ = new TTextMarks(SumValueLabel);
    HexMarks_ = new TTextMarks(HEXEdit);
    for (int i = 0; i < StatusBar1->panelCount(); ++i)
        PanelMarks_.push_back(new TTextMarks(StatusBar1->panel(i)));
}

// The aids' controls follow the form's tab chain, in the View's order, and
// their keys go to the session first, as the chain's do.
void TForm1::chainAids() {
    QWidget* previous = widgetNamed(bitorama::TabChain().back());
    for (QWidget* control : Aids_->controls()) {
        setTabOrder(previous, control);
        control->installEventFilter(this);
        previous = control;
    }
}

void TForm1::renderAids(const bitorama::View& view, const bitorama::View* shown) {
    const bitorama::AidsView& aids = view.Aids;
    renderAidsSwitch();
    if (Aids_ == nullptr && !aids.Shown)
        return;
    if (Aids_ == nullptr)
        createAids();
    const bool switched = shown == nullptr || shown->Aids.Shown != aids.Shown;
    if (aids.Shown) {
        const std::size_t controls = Aids_->controls().size();
        Aids_->showAids(aids);
        if (switched || Aids_->controls().size() != controls)
            chainAids();
    }
    TotalMarks_->setMarks(aids.TotalChanged, aids.TotalPointed);
    HexMarks_->setMarks(aids.HexChanged, 0);
    for (std::size_t i = 0; i < PanelMarks_.size(); ++i)
        PanelMarks_[i]->setMarks(static_cast<int>(i) == bitorama::TotalPanel ? aids.TotalChanged
                                                                             : 0,
                                 aids.PanelPointed[i]);
    if (!switched)
        return;
    // Hidden with the focus in it, the section would hand the focus on
    // along the tab chain; it goes where the session's rule says first.
    if (!aids.Shown && Aids_->isAncestorOf(QApplication::focusWidget())) {
        if (QWidget* next = widgetNamed(bitorama::FocusAfterAidsHidden))
            next->setFocus(Qt::OtherFocusReason);
    }
    Aids_->setVisible(aids.Shown);
    // The window grows or shrinks by the section; before it is first shown
    // it is placed with it.
    if (Placed_) {
        rearrange();
    } else {
        placeAids();
        resize(arrangedClientSize());
    }
}

int TForm1::aidsHeightFor(const bitorama::Arrangement& a) const {
    if (Aids_ == nullptr || !Session_.aidsShown())
        return 0;
    const bitorama::PlacedControl* panel = a.find("Panel1");
    const bitorama::PlacedControl* box = a.find("GroupBox1");
    Aids_->setFont(bitorama::FontOf(a.find("TestAllBitBtn")->TextFace));
    const int section = Aids_->heightForWidth(box->Geometry.Width);
    const int below = panel->Geometry.Height - lowestBox(a);
    return lowestBox(a) + AidsGap + section + below - panel->Geometry.Height;
}

// Below the lowest group box, as wide as "Eingabe-Komplex"; the panel grows
// by as much, and the client area with it.
void TForm1::placeAids() {
    const bitorama::Arrangement& a = arrangement();
    const QRect panel = bitorama::RectOf(a.find("Panel1")->Geometry);
    AidsExtra_ = aidsHeightFor(a);
    if (Aids_ != nullptr && Session_.aidsShown()) {
        const QRect box = bitorama::RectOf(a.find("GroupBox1")->Geometry);
        const int top = lowestBox(a) + AidsGap;
        Aids_->setGeometry(box.left(), top, box.width(), Aids_->heightForWidth(box.width()));
    }
    const QRect grown = panel.adjusted(0, 0, 0, AidsExtra_);
    if (Panel1->geometry() != grown)
        Panel1->setGeometry(grown);
    if (Scroller_ != nullptr)
        Scroller_->setContent(grown.topLeft(),
                              arrangedClientSize() - QSize(0, arrangedStatusBarHeight()));
}
