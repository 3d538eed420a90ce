#pragma once
// The main window, Form1. It holds the program's one Session
// (session/session.h), which owns the register and the Display and answers
// every user event by the program's rules. The window only translates: a
// click on a control, a key chord, a text from the clipboard, the number
// menu and the messages become events of the session, and the Outcome comes
// back as the View to render, where the focus goes, a menu or message to
// open, a text for the clipboard, a zoom step or the end. Rendering sets
// only what changed since the View last rendered. What Qt does by itself
// stays Qt's: Tab, Space on a focused button, the default button's frame,
// the clipboard, the accessibility bridge.
//
// The controls sit at fixed pixel positions; only the status bar follows
// the window's size. Where they stand is an arrangement of the form
// (form/arrangement.h), chosen for the room the screen's available area
// leaves and the zoom, again when the window moves to another screen, the
// screen changes or the form is zoomed (Ctrl + Plus, Minus, 0, Ctrl + the
// wheel). Only below the compact arrangement's own size does the client
// area scroll (window/fit/). The window keeps its own light colours
// (light_palette.h).

#include "form/arrangement.h"
#include "register/bit_register.h"
#include "register/display.h"
#include "session/session.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

class QFrame;
class TAidsSection;
class TTextMarks;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QScreen;
class TBitRow;
class TNumberMenu;
class TBitShape;
class TFormScroller;
class TStatusBar;
class TUpDown;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The number menu, built when first asked for; nullptr until then.
    TNumberMenu* numberMenu() const { return NumberMenu_; }

    // The zoom levels in percent, and the form's: the whole form scaled,
    // its arrangement chosen for the room the zoom leaves it.
    static constexpr std::array<int, 11> ZoomLevels = {50,  67,  75,  80,  90, 100,
                                                       110, 125, 150, 175, 200};
    int zoom() const { return Zoom_; }
    // Takes the nearest level; from 50 to 200 percent.
    void setZoom(int percent);
    void zoomBy(int steps);

    // Where the controls stand now.
    const bitorama::Arrangement& arrangement() const;

    // The learning aids: shown below the form, in either arrangement, the
    // window growing by their section. showAids sets them quietly, as the
    // setting kept from the last run does at start; the user's switch (its
    // key, the number menu's row) is reported by aidsSwitched. The section
    // and the marks are built when first shown; nullptr until then.
    void showAids(bool shown);
    bool aidsShown() const { return Session_.aidsShown(); }
    TAidsSection* aidsSection() const { return Aids_; }

    const bitorama::NumberRegister& numberRegister() const { return Session_.numberRegister(); }
    const bitorama::Display& display() const { return Session_.display(); }

    // The controls, named as on the form.
    QFrame* Panel1;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    TStatusBar* StatusBar1;

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QLabel* StaticText5;
    QLabel* StaticText6;
    QLabel* StaticText7;
    QLabel* StaticText8;
    QLabel* StaticText9;
    QLabel* StaticText10;
    QLabel* StaticText11;
    QLabel* StaticText12;
    QLabel* StaticText13;
    QLabel* StaticText14;
    QLabel* StaticText15;
    QLabel* StaticText16;
    QLabel* StaticText17;
    QLabel* StaticText18;
    QLabel* StaticText19;
    QLabel* StaticText20;
    QLabel* StaticText21;
    QLabel* StaticText22;
    QLabel* StaticText23;
    QLabel* StaticText24;
    QLabel* StaticText25;
    QLabel* StaticText26;
    QLabel* StaticText27;
    QLabel* StaticText28;

    QLabel* SumValueLabel;
    QLabel* PotenzLabel;
    QLabel* WordLabel;
    QLabel* NoteLabel1;
    QLabel* NoteLabel2;
    QLineEdit* HEXEdit;
    QLineEdit* CtrlEdit;
    TUpDown* CtrlUpDown;

    QPushButton* TestAllBitBtn;
    QPushButton* OKBtn;
    QPushButton* RetryBtn;
    QPushButton* CloseBtn;

    // The bit row and its indicators.
    TBitRow* BitRow = nullptr;
    std::array<TBitShape*, bitorama::BitCount> BitShapes{};

signals:
    void zoomChanged(int percent);
    void aidsSwitched(bool shown);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createBitRow();
    void connectControls();
    void fitStaticTexts();
    void placeOnScreen();
    void keepInsideScreen(QWidget* box);
    // The client area the screen's available area leaves inside the frame.
    QSize clientRoom() const;
    // Chooses the arrangement for the room and the zoom and places the
    // controls by it where it differs from the one they stand in.
    void arrangeForRoom();
    void chooseArrangementForRoom();
    void applyArrangement(const bitorama::Arrangement& arrangement);
    // Arranged anew for another screen or zoom, the window resized to it and
    // kept inside the available area.
    enum class Rearranging { ForScreen, ForZoom };
    void rearrange(Rearranging why = Rearranging::ForScreen);
    void followScreen(QScreen* screen);
    QSize arrangedClientSize() const;
    int arrangedStatusBarHeight() const;
    void setTabChain();
    // The aids' section and marks, built when first shown; their part of
    // the View rendered; the section placed below the form's controls, the
    // form's panel grown by it.
    void createAids();
    void renderAids(const bitorama::View& view, const bitorama::View* shown);
    void renderAidsSwitch();
    void placeAids();
    int aidsHeightFor(const bitorama::Arrangement& arrangement) const;
    void chainAids();

    // The widget of a name the session uses: a control of the form, a bit
    // button, the open message's button, the window itself; nullptr for
    // any other.
    QWidget* widgetNamed(std::string_view name) const;
    // The session's name of the focused widget; empty where the focus is
    // outside the window's controls.
    std::string focusedName() const;
    // A key press: asked of the session; false when the session leaves it
    // to Qt. The key's ShortcutOverride is taken for a chord of the
    // program's own, so that no shortcut of Qt's acts on it first.
    bool sessionKey(QKeyEvent* event);
    bool takesKey(QKeyEvent* event) const;
    // The session's answer carried out; `pointer` is where the mouse opened
    // a menu.
    void apply(const bitorama::Outcome& outcome, QPoint pointer = {});
    void openNumberMenu(const bitorama::MenuOpening& opening, QPoint pointer);
    void openMessage(const bitorama::Message& message);
    // The session's View onto the widgets, then the focus it names: only
    // what differs from the View last rendered.
    void render(std::string_view focus = {});
    void focusOn(std::string_view name);
    void keepLightLook();
    void keepLightLookLater();

    bitorama::Session Session_;
    std::optional<bitorama::View> Shown_; // the View last rendered
    std::map<std::string_view, QWidget*, std::less<>> Named_;
    std::array<QLabel*, bitorama::VerdictTextCount> VerdictTexts_{};
    QMetaObject::Connection FocusTracking_;
    TNumberMenu* NumberMenu_ = nullptr;
    QPointer<QMessageBox> Message_;
    const QKeyEvent* AskedKey_ = nullptr; // the key press the session has answered
    bool MenuClosing_ = false;
    // Created the first time the client area is smaller than the design.
    TFormScroller* Scroller_ = nullptr;
    bool Placed_ = false;      // placed on its screen when first shown
    bool LookPending_ = false; // the light look is laid on again once events are handled
    // Every control's widget, in the rows of FormControls() (the window's
    // own row holds the window).
    std::vector<QWidget*> Widgets_;
    // The arrangement the controls stand in, when it is not the described
    // one at 100 % in which they were built.
    std::optional<bitorama::Arrangement> Arranged_;
    int Zoom_ = 100;
    // The middle the window was last placed about, and where its frame then
    // stood: zoom steps keep that middle, without rounding drifting it, for
    // as long as the window stays where it was placed.
    std::optional<QPoint> PlacedMiddle_;
    QPoint PlacedFrame_;
    // What Ctrl + the wheel has turned short of a whole notch (in eighths
    // of a degree): a touchpad sends a notch in many small parts.
    int WheelRest_ = 0;
    TAidsSection* Aids_ = nullptr;
    TTextMarks* TotalMarks_ = nullptr;
    TTextMarks* HexMarks_ = nullptr;
    std::vector<TTextMarks*> PanelMarks_;
    // How much taller the form is for the aids' section.
    int AidsExtra_ = 0;
    QMetaObject::Connection ScreenGeometry_;
    bool ScreenFollowed_ = false;
};
