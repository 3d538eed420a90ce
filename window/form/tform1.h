#pragma once
// The main window, Form1. It owns the program's one NumberRegister and one
// Display. Every event handler hands the event to the core, which changes
// the Display; then the window renders the Display onto its widgets,
// setting only what changed since the last rendering. The controls sit at
// fixed pixel positions; only the status bar follows the window's size.
// Where they stand is an arrangement of the form (form/arrangement.h): the
// described one wherever the screen's available area holds it, the compact
// one otherwise, chosen again when the window moves to another screen, the
// screen changes or the form is zoomed (Ctrl + Plus, Minus, 0, Ctrl + the
// wheel). Only below the compact arrangement's own size does the client
// area scroll (window/fit/). The window keeps its own light colours
// (light_palette.h).

#include "form/arrangement.h"
#include "number_form.h"
#include "register/bit_register.h"
#include "register/display.h"

#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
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

    // Event handlers; Sender is the control that raised the event.
    void FormCreate(QObject* Sender);
    void BitButtonClick(QObject* Sender); // the position is the sender's "Tag"
    // A click on one of the up-down's arrows (step +1 or -1). The core moves
    // the position and explains the new rule only when the position changed.
    void CtrlUpDownClick(QObject* Sender, int step);
    void OKBtnClick(QObject* Sender);
    void RetryBtnClick(QObject* Sender);
    void TestAllBitBtnClick(QObject* Sender);
    // Ctrl+C, Ctrl+V / Shift+Insert and the number menu.
    void CopyNumber(NumberForm form);
    void PasteNumber(QObject* Sender);

    // The total in one of its forms, exactly as the window shows it.
    QString numberText(NumberForm form) const;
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

    const bitorama::NumberRegister& numberRegister() const { return Register_; }
    const bitorama::Display& display() const { return Display_; }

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

    // The bit row and its indicators, created by FormCreate.
    TBitRow* BitRow = nullptr;
    std::array<TBitShape*, bitorama::BitCount> BitShapes{};

signals:
    void zoomChanged(int percent);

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
    void connectControls();
    void fitStaticTexts();
    void placeOnScreen();
    void createZoomKeys();
    void keepInsideScreen(QWidget* box);
    // The client area the screen's available area leaves inside the frame.
    QSize clientRoom() const;
    // Chooses the arrangement for the room and the zoom and places the
    // controls by it where it differs from the one they stand in.
    void arrangeForRoom();
    void applyArrangement(const bitorama::Arrangement& arrangement);
    // Arranged anew for another screen or zoom, the window resized to it and
    // kept inside the available area.
    enum class Rearranging { ForScreen, ForZoom };
    void rearrange(Rearranging why = Rearranging::ForScreen);
    void followScreen(QScreen* screen);
    QSize arrangedClientSize() const;
    int arrangedStatusBarHeight() const;
    void setTabChain();
    void createSelectorKeys();
    void createClipboardKeys();
    void showNumberMenu(const QPoint& globalPos);
    void render(bool everything = false);
    void keepLightLook();
    void keepLightLookLater();

    bitorama::NumberRegister Register_;
    bitorama::Display Display_;
    bitorama::Display Shown_; // what the widgets show: the Display last rendered
    std::array<QLabel*, bitorama::VerdictTextCount> VerdictTexts_{};
    QMetaObject::Connection FocusTracking_;
    TNumberMenu* NumberMenu_ = nullptr;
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
    QMetaObject::Connection ScreenGeometry_;
    bool ScreenFollowed_ = false;
};
