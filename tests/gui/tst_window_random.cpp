// A long random run through the real widgets: clicks on bit buttons, on the
// up-down's arrows and on the run buttons (enabled or not), and the keys
// Enter, Space, Tab, Shift+Tab, Left, Right, Home, End, Ctrl+Up, Ctrl+Down,
// Alt+A and Alt+W, in any order and in any state. The test keeps its own
// model of what those events must have done and, after every single event,
// compares the whole window with it: the indicators,
// the register's total, every text derived from the total (formatted here
// with the standard library's streams, not with the program's functions),
// the run buttons, the verdict rows and the selector.
//
// The seed is fixed; BITORAMA_RANDOM_SEED picks another one for a one-off
// exploration. A failure names the seed, the step and the last events.

#include "tbitshape.h"
#include "tform1.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include "reference_texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <locale>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Positions = 63;
constexpr int EventCount = 10000;
constexpr std::uint64_t DefaultSeed = 20240603;

const QColor IndicatorGray(128, 128, 128);
const QColor IndicatorRed(255, 0, 0);

// ---- Independent formatting of a total ------------------------------------

using reference::groupedText;
using reference::hexText;
using reference::plainText;

// The digit groups of a value, leading group first, cut from its grouped text.
std::vector<std::string> digitGroups(std::int64_t value) {
    std::vector<std::string> groups(1);
    for (char c : groupedText(value)) {
        if (c == '.')
            groups.emplace_back();
        else
            groups.back() += c;
    }
    return groups;
}

// Group names by the power of a thousand they stand for.
const std::array<std::string, 7> GroupNames = {"",          "Tausend",    "Millionen", "Milliarden",
                                               "Billionen", "Billiarden", "Trillionen"};

std::string numberWord(std::int64_t value) {
    const std::vector<std::string> groups = digitGroups(value);
    std::string word;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::size_t power = groups.size() - 1 - i;
        word += groups[i];
        if (power > 0)
            word += "\u00a0" + GroupNames[power] + " "; // shown held to its digits
    }
    return word;
}

// Status panels of the groups, units first, and the panel of each.
constexpr std::array<int, 7> TriadPanels = {17, 15, 13, 11, 9, 7, 5};

// ---- The model ------------------------------------------------------------

enum class Event {
    BitClick,
    UpArrow,
    DownArrow,
    Enter,
    Space,
    Tab,
    ArrowKey, // Left, Right, Home or End: the focus moves along the bit row
    CtrlUp,
    CtrlDown,
    AltA,
    AltW,
    OKClick,
    AllClick,
    RetryClick,
    FocusAway, // the keyboard focus leaves the buttons (no button has it)
};

// What the events sent so far must have done to the window.
struct Model {
    std::uint64_t bits = 0; // set positions
    std::int64_t lastPower = 0;
    bool lastToggleSet = false;
    bool toggledSinceReset = false; // panels 1 and 3 are empty until a toggle
    bool tested = false;            // the run buttons' state: Ready or Tested
    int selector = 2;
    std::set<int> verdicts; // numbers of the visible verdict texts

    std::int64_t total() const { return static_cast<std::int64_t>(bits); }

    void toggle(int n) {
        const std::uint64_t weight = std::uint64_t{1} << n;
        lastToggleSet = (bits & weight) == 0;
        bits ^= weight;
        lastPower = static_cast<std::int64_t>(weight);
        toggledSinceReset = true;
    }

    // The program's rules agree with plain division for every value above
    // 0; for 0 they hold 6, 7 and 9 true and the rest false.
    static bool divisible(std::int64_t value, int d) {
        if (value == 0)
            return d == 6 || d == 7 || d == 9;
        return value % d == 0;
    }
    void showVerdict(int d) { verdicts.insert(divisible(total(), d) ? d + 2 : d + 11); }

    void runOne() {
        tested = true;
        showVerdict(selector);
    }
    void runAll() {
        tested = true;
        for (int d = 2; d <= 10; ++d)
            showVerdict(d);
    }
    void reset() {
        bits = 0;
        lastPower = 0;
        lastToggleSet = false;
        toggledSinceReset = false;
        tested = false;
        verdicts.clear();
    }
};

// ---- The window -----------------------------------------------------------

struct Window {
    TForm1 form;
    std::array<QPushButton*, Positions> bitButtons{};
    std::array<QLabel*, 22> staticTexts{}; // indexed by the text's number

    Window() {
        for (int n = 0; n < Positions; ++n)
            bitButtons[n] = form.findChild<QPushButton*>(QString("BitButton%1").arg(n));
        for (int k = 4; k <= 21; ++k)
            staticTexts[k] = form.findChild<QLabel*>(QString("StaticText%1").arg(k));
    }

    int bitOf(const QWidget* widget) const {
        for (int n = 0; n < Positions; ++n) {
            if (bitButtons[n] == widget)
                return n;
        }
        return -1;
    }
};

// The register's own total, read where the window hands its register out.
// Every text below is compared with the sum of the red indicators anyway.
template <typename Form> std::optional<std::int64_t> registerTotal(const Form& form) {
    if constexpr (requires { form.numberRegister().TotalValue; })
        return form.numberRegister().TotalValue;
    else
        return std::nullopt;
}

// Compares the window with the model; returns what differs, empty if nothing.
QString differences(const Window& w, const Model& m) {
    QStringList found;
    const auto expect = [&found](const char* what, const QString& actual, const std::string& want) {
        if (actual != QString::fromStdString(want))
            found << QString("%1 is \"%2\", expected \"%3\"").arg(what, actual, want.c_str());
    };
    const TForm1& f = w.form;

    // The indicators: each red or gray, red exactly at the set positions,
    // and the register's total is the sum of 2^n over the red ones.
    std::uint64_t red = 0;
    for (int n = 0; n < Positions; ++n) {
        const QColor fill = f.BitShapes[n]->brushColor();
        if (fill == IndicatorRed)
            red |= std::uint64_t{1} << n;
        else if (fill != IndicatorGray)
            found << QString("indicator %1 has fill %2").arg(n).arg(fill.name());
    }
    if (red != m.bits)
        found << QString("red indicators 0x%1, expected 0x%2").arg(red, 0, 16).arg(m.bits, 0, 16);
    if (const std::optional<std::int64_t> total = registerTotal(f);
        total && static_cast<std::uint64_t>(*total) != red)
        found << QString("TotalValue %1, red indicators sum to %2").arg(*total).arg(red);

    const std::int64_t value = m.total();
    expect("SumValueLabel", f.SumValueLabel->text(), groupedText(value));
    expect("HEXEdit", f.HEXEdit->text(), hexText(value));
    expect("WordLabel", f.WordLabel->text(), numberWord(value));
    expect("PotenzLabel", f.PotenzLabel->text(), m.lastToggleSet ? groupedText(m.lastPower) : "0");
    expect("panel 1", f.StatusBar1->panelText(1), m.toggledSinceReset ? groupedText(value) : "");
    expect("panel 3", f.StatusBar1->panelText(3),
           m.toggledSinceReset ? plainText(m.lastPower) : "");
    // Units first; the panels above the leading group read "0".
    const std::vector<std::string> groups = digitGroups(value);
    for (std::size_t i = 0; i < TriadPanels.size(); ++i) {
        const std::string want = i < groups.size() ? groups[groups.size() - 1 - i] : "0";
        const QByteArray name = "panel " + QByteArray::number(TriadPanels[i]);
        expect(name.constData(), f.StatusBar1->panelText(TriadPanels[i]), want);
    }

    if (f.OKBtn->isEnabled() == m.tested || f.TestAllBitBtn->isEnabled() == m.tested ||
        f.RetryBtn->isEnabled() != m.tested) {
        found << QString("run buttons OK %1, All %2, Retry %3 in the %4 state")
                     .arg(f.OKBtn->isEnabled())
                     .arg(f.TestAllBitBtn->isEnabled())
                     .arg(f.RetryBtn->isEnabled())
                     .arg(m.tested ? "tested" : "ready");
    }
    for (int d = 2; d <= 10; ++d) {
        const bool yes = w.staticTexts[d + 2]->isVisible();
        const bool no = w.staticTexts[d + 11]->isVisible();
        if (yes && no)
            found << QString("row %1 shows both verdicts").arg(d);
        if (yes != (m.verdicts.count(d + 2) == 1) || no != (m.verdicts.count(d + 11) == 1))
            found << QString("row %1 shows %2/%3, expected %4/%5")
                         .arg(d)
                         .arg(yes)
                         .arg(no)
                         .arg(m.verdicts.count(d + 2))
                         .arg(m.verdicts.count(d + 11));
    }

    expect("CtrlEdit", f.CtrlEdit->text(), std::to_string(m.selector));
    if (f.CtrlUpDown->position() != m.selector || m.selector < 2 || m.selector > 10)
        found
            << QString("selector at %1, expected %2").arg(f.CtrlUpDown->position()).arg(m.selector);
    return found.join("; ");
}

// Picks events with fixed weights, and bit positions with a lean towards
// the low ones so that totals of every length, short ones included, occur
// between the resets.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : random_(seed) {}

    Event next() {
        struct Weighted {
            Event event;
            unsigned weight;
        };
        static constexpr Weighted table[] = {
            {Event::BitClick, 40}, {Event::UpArrow, 6},    {Event::DownArrow, 6},
            {Event::Enter, 10},    {Event::Space, 7},      {Event::Tab, 10},
            {Event::ArrowKey, 4},  {Event::CtrlUp, 2},     {Event::CtrlDown, 2},
            {Event::AltA, 1},      {Event::AltW, 1},       {Event::OKClick, 5},
            {Event::AllClick, 4},  {Event::RetryClick, 6}, {Event::FocusAway, 2}};
        unsigned sum = 0;
        for (const Weighted& w : table)
            sum += w.weight;
        unsigned chosen = pick(sum);
        for (const Weighted& w : table) {
            if (chosen < w.weight)
                return w.event;
            chosen -= w.weight;
        }
        return Event::BitClick;
    }

    unsigned pick(unsigned count) { return static_cast<unsigned>(random_() % count); }
    bool coin() { return pick(2) == 0; }
    int position() {
        return static_cast<int>(coin() ? pick(Positions) : pick(1 + pick(Positions)));
    }

private:
    std::mt19937_64 random_;
};

QString describe(Event event, const QWidget* target) {
    static const char* const names[] = {
        "bit click",           "up arrow",    "down arrow", "Enter", "Space", "Tab or Shift+Tab",
        "Left/Right/Home/End", "Ctrl+Up",     "Ctrl+Down",  "Alt+A", "Alt+W", "OK click",
        "All click",           "Retry click", "focus away"};
    QString text = names[static_cast<int>(event)];
    if (target != nullptr)
        text += " on " + target->objectName();
    return text;
}

} // namespace

class TestWindowRandom : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepEveryDisplayConsistent();
};

void TestWindowRandom::randomEventsKeepEveryDisplayConsistent() {
    std::uint64_t seed = DefaultSeed;
    if (qEnvironmentVariableIsSet("BITORAMA_RANDOM_SEED"))
        seed = qEnvironmentVariable("BITORAMA_RANDOM_SEED").toULongLong();
    EventSource source(seed);

    Window w;
    TForm1& form = w.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    Model model;
    QString problem = differences(w, model);
    QVERIFY2(problem.isEmpty(), qPrintable("at start: " + problem));

    std::deque<QString> recent; // the last events, for the failure message
    std::set<std::size_t> digitCounts;
    std::set<int> selectorPositions;
    int enterWithoutFocus = 0;

    for (int step = 1; step <= EventCount; ++step) {
        Event event = source.next();
        QWidget* focus = QApplication::focusWidget();
        // Enter or Space on CloseBtn would end the program; that is the
        // behaviour tests' business, so here the focus just moves on.
        if ((event == Event::Enter || event == Event::Space) && focus == form.CloseBtn)
            event = Event::Tab;

        QWidget* target = nullptr;
        switch (event) {
        case Event::BitClick: {
            const int n = source.position();
            target = w.bitButtons[n];
            QTest::mouseClick(target, Qt::LeftButton);
            model.toggle(n);
            break;
        }
        case Event::UpArrow:
        case Event::DownArrow: {
            const bool up = event == Event::UpArrow;
            target = up ? form.CtrlUpDown->upButton() : form.CtrlUpDown->downButton();
            QTest::mouseClick(target, Qt::LeftButton);
            model.selector = std::clamp(model.selector + (up ? 1 : -1), 2, 10);
            break;
        }
        case Event::Enter:
        case Event::Space: {
            // The focused button takes both keys; Enter anywhere else goes to
            // the window, which hands it to OKBtn while that is enabled.
            target = focus;
            const bool enter = event == Event::Enter;
            const Qt::Key key = !enter          ? Qt::Key_Space
                                : source.coin() ? Qt::Key_Return
                                                : Qt::Key_Enter;
            QTest::keyClick(focus != nullptr ? focus : &form, key);
            if (const int n = w.bitOf(focus); n >= 0) {
                model.toggle(n);
            } else if (focus == form.OKBtn) {
                model.runOne();
            } else if (focus == form.TestAllBitBtn) {
                model.runAll();
            } else if (focus == form.RetryBtn) {
                model.reset();
            } else if (enter && qobject_cast<QPushButton*>(focus) == nullptr && !model.tested) {
                model.runOne();
                ++enterWithoutFocus;
            }
            break;
        }
        case Event::Tab:
            // Forwards or, with Shift, backwards: from bit 0 that reaches the
            // run buttons, where Enter and Space press them.
            target = focus;
            if (source.coin())
                QTest::keyClick(focus != nullptr ? focus : &form, Qt::Key_Tab);
            else
                QTest::keyClick(focus != nullptr ? focus : &form, Qt::Key_Backtab,
                                Qt::ShiftModifier);
            break;
        case Event::ArrowKey: {
            static constexpr Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                               Qt::Key_End};
            target = focus;
            QTest::keyClick(focus != nullptr ? focus : &form, keys[source.pick(4)]);
            break;
        }
        case Event::CtrlUp:
        case Event::CtrlDown: {
            const bool up = event == Event::CtrlUp;
            QTest::keyClick(focus != nullptr ? focus : &form, up ? Qt::Key_Up : Qt::Key_Down,
                            Qt::ControlModifier);
            model.selector = std::clamp(model.selector + (up ? 1 : -1), 2, 10);
            break;
        }
        case Event::AltA:
        case Event::AltW: {
            // A mnemonic presses its button and lets it go a moment later.
            QPushButton* button = event == Event::AltA ? form.TestAllBitBtn : form.RetryBtn;
            const bool enabled = button->isEnabled();
            QTest::keyClick(focus != nullptr ? focus : &form,
                            event == Event::AltA ? Qt::Key_A : Qt::Key_W, Qt::AltModifier);
            if (enabled) {
                QVERIFY(QTest::qWaitFor([button] { return !button->isDown(); }));
                if (event == Event::AltA)
                    model.runAll();
                else
                    model.reset();
            }
            break;
        }
        case Event::OKClick:
        case Event::AllClick:
        case Event::RetryClick: {
            QPushButton* button = event == Event::OKClick    ? form.OKBtn
                                  : event == Event::AllClick ? form.TestAllBitBtn
                                                             : form.RetryBtn;
            target = button;
            const bool enabled = button->isEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
            if (enabled && event == Event::OKClick)
                model.runOne();
            else if (enabled && event == Event::AllClick)
                model.runAll();
            else if (enabled)
                model.reset();
            break;
        }
        case Event::FocusAway:
            if (focus != nullptr)
                focus->clearFocus();
            break;
        }
        QCoreApplication::processEvents();

        recent.push_back(QString("%1: %2").arg(step).arg(describe(event, target)));
        if (recent.size() > 12)
            recent.pop_front();
        problem = differences(w, model);
        // Only the user moves the focus onto "Schließen": with Tab, or with an
        // arrow key from a neighbouring button in its group.
        const bool moved = event == Event::Tab || event == Event::ArrowKey;
        if (problem.isEmpty() && !moved && focus != form.CloseBtn &&
            QApplication::focusWidget() == form.CloseBtn)
            problem = "the focus landed on CloseBtn by itself";
        if (!problem.isEmpty()) {
            QStringList history(recent.begin(), recent.end());
            QFAIL(qPrintable(QString("seed %1, step %2: %3\nlast events:\n  %4")
                                 .arg(seed)
                                 .arg(step)
                                 .arg(problem, history.join("\n  "))));
        }
        digitCounts.insert(plainText(model.total()).size());
        selectorPositions.insert(model.selector);
    }

    // The run reached every length of the total, every divisor and the
    // default button's Enter; otherwise it proved less than it claims.
    if (seed == DefaultSeed) {
        QCOMPARE(digitCounts.size(), std::size_t{19});
        QCOMPARE(selectorPositions.size(), std::size_t{9});
        QVERIFY(enterWithoutFocus > 0);
    }
}

QTEST_MAIN(TestWindowRandom)
#include "tst_window_random.moc"
