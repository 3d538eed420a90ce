// The session: every user event answered by the program's own rules, with
// no toolkit. The table of steps in scenarios/ is run here as the front ends'
// tests run it, with Tab and the clipboard played as a toolkit would.

#include "scenario_table.h"

#include "form/form_description.h"
#include "form/longest_texts.h"
#include "session/chord.h"
#include "session/rules.h"
#include "session/session.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>

using namespace bitorama;

namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text with each run of marked characters in brackets: "1.0[24]".
std::string Bracketed(const std::string& text, TextMarks marks) {
    // Bit j of the marks stands for the character j places from the right end, and only the 32
    // rightmost characters are tested. For "1.024" with marks 0b11, the loop opens a bracket
    // before '2' (one from the right), keeps it open through '4', and the trailing check closes
    // it, giving "1.0[24]".
    std::string out;
    bool open = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t fromRight = text.size() - 1 - i;
        const bool marked = fromRight < 32 && (marks >> fromRight & 1U) != 0;
        if (marked != open)
            out += marked ? '[' : ']';
        open = marked;
        out += text[i];
    }
    return open ? out + ']' : out;
}

// Joins the labels with " | " between them and none before the first, so an empty list gives an
// empty string.
std::string Labels(const std::vector<PartView>& parts) {
    std::string labels;
    for (const PartView& part : parts)
        labels += (labels.empty() ? "" : " | ") + part.Label;
    return labels;
}

// A session with what a toolkit adds around it: the clipboard, Tab along
// the tab chain past disabled buttons, a window that can be closed.
struct Player {
    Session session;
    std::string clipboard;
    // Cleared at the start of each step, so an outcome with no announcement leaves it empty rather
    // than keeping an older one.
    std::string announced; // by the last step's events
    bool closed = false;
    // Set by scenarioTable for scenarios marked "page": Tab past either end then drops the focus
    // instead of wrapping around.
    bool tabLeavesAtEnd = false; // the page's convention; the window wraps

    // Applies an outcome as a toolkit would. The clipboard is written before a clipboard read is
    // served, so one outcome that does both pastes the new text. A read pastes the current
    // clipboard into the session and applies that paste's outcome in turn.
    void apply(const Outcome& outcome) {
        if (outcome.Clipboard)
            clipboard = *outcome.Clipboard;
        if (!outcome.Announcement.empty())
            announced = outcome.Announcement;
        if (outcome.ReadClipboard)
            apply(session.paste(clipboard));
        if (outcome.Close)
            closed = true;
    }

    // A control the view does not list counts as enabled, so tab does not skip it.
    bool enabled(std::string_view control) const {
        const View view = session.view();
        const ControlView* shown = view.find(control);
        return shown == nullptr || shown->Enabled;
    }

    // Walks the tab chain from the focused control to the next enabled one. When the focus is
    // outside the chain, the start index sits just past an end, so the first move lands on the
    // first control (forward) or the last (back). At most count moves are tried, so a chain with
    // every control disabled leaves the focus where it is.
    void tab(bool back) {
        const auto chain = TabChain();
        const auto count = static_cast<int>(chain.size());
        const auto at = std::find(chain.begin(), chain.end(), session.focus());
        int i = at == chain.end() ? (back ? count : -1) : static_cast<int>(at - chain.begin());
        for (int tries = 0; tries < count; ++tries) {
            i += back ? -1 : 1;
            if (i < 0 || i >= count) {
                if (tabLeavesAtEnd) {
                    session.focusMoved("");
                    return;
                }
                // Wraps -1 to count - 1 and count to 0; e.g. with 67 controls, forward from index
                // 66 gives 67 and then 0.
                i = (i + count) % count;
            }
            if (enabled(chain[static_cast<std::size_t>(i)])) {
                session.focusMoved(chain[static_cast<std::size_t>(i)]);
                return;
            }
        }
    }

    // Turns one scenario step into session calls by its verb. Every outcome goes through apply, so
    // clipboard, announcement and close take effect as in a front end.
    void step(const scenarios::Step& step) {
        const std::string& a = step.Argument;
        announced.clear();
        if (step.Verb == "focus") {
            apply(session.focusMoved(a == "none" ? "" : a));
        } else if (step.Verb == "setting") {
            apply(session.showAids(a == "aids on"));
        } else if (step.Verb == "point") {
            apply(session.pointPart(a == "none" ? "" : a));
        } else if (step.Verb == "click") {
            // The divisor's arrow carries its direction as the last character: '+' clicks with 1,
            // '-' with -1.
            if (a == "CtrlUpDown+" || a == "CtrlUpDown-")
                apply(session.click("CtrlUpDown", a.back() == '+' ? 1 : -1));
            else
                apply(session.click(a));
        } else if (step.Verb == "key") {
            // Tab moves along the chain here only while no message or menu is open. Otherwise the
            // key goes to the session, which lets the open message or menu take it.
            const bool tabKey = a == "Tab" || a == "Shift+Tab";
            if (tabKey && !session.message() && !session.menuOpen())
                tab(a == "Shift+Tab");
            else
                apply(session.key(a, session.focus()));
        } else if (step.Verb == "clipboard") {
            // Only sets what the clipboard holds; the session sees it at the next paste.
            clipboard = a;
        } else if (step.Verb == "menu") {
            apply(session.openMenu(false));
        } else if (step.Verb == "choose" || step.Verb == "hover") {
            // Finds the menu row by its Name, then chooses or points at it by its Entry.
            for (const MenuRow& row : NumberMenuRows()) {
                if (row.Name == a)
                    apply(step.Verb == "choose" ? session.chooseMenu(row.Entry)
                                                : session.pointMenu(row.Entry));
            }
        } else {
            // QFAIL returns from step, so an unknown verb fails the scenario with its line.
            QFAIL(qPrintable(
                QString("unknown step at line %1: %2").arg(step.Line).arg(q(step.Verb))));
        }
    }

    // Collects, in numbering order, the designed captions of the verdict texts FirstVerdictText to
    // LastVerdictText that the view shows visible.
    std::vector<std::string> shownVerdicts() const {
        std::vector<std::string> shown;
        const View view = session.view();
        for (int k = FirstVerdictText; k <= LastVerdictText; ++k) {
            const ControlView* verdict = view.find("StaticText" + std::to_string(k));
            if (verdict != nullptr && verdict->Visible)
                shown.emplace_back(FindControl(verdict->Name)->Caption);
        }
        return shown;
    }

    // Returns an empty string when the check holds, else what was found.
    std::string check(const std::string& check) const {
        // Splits at the first space: "total 1.024" gives what "total" and want "1.024"; a bare
        // "closed" gives an empty want.
        const std::size_t space = check.find(' ');
        const std::string what = check.substr(0, space);
        const std::string want = space == std::string::npos ? "" : check.substr(space + 1);
        const Display& d = session.display();
        const auto found = [](bool holds, std::string seen) {
            return holds ? "" : "found " + seen;
        };
        if (what == "focus") {
            const std::string& focus = session.focus();
            // The word "none" stands for no focus, the empty name.
            return found(focus == (want == "none" ? "" : want), focus);
        }
        if (what == "total")
            return found(d.SumValueLabel == want, d.SumValueLabel);
        if (what == "divisor")
            return found(d.CtrlEdit == want, d.CtrlEdit);
        // Compares without regard to order by sorting both lists. The text reported lists each
        // shown verdict followed by "; ".
        if (what == "verdicts") {
            std::vector<std::string> shown = shownVerdicts();
            std::vector<std::string> wanted = scenarios::VerdictTexts(want);
            std::sort(shown.begin(), shown.end());
            std::sort(wanted.begin(), wanted.end());
            std::string seen;
            for (const std::string& text : shown)
                seen += text + "; ";
            return found(shown == wanted, seen);
        }
        if (what == "message") {
            const auto& message = session.message();
            const std::string seen = message ? message->Title : "none";
            return found(seen == want, seen);
        }
        if (what == "clipboard")
            return found(clipboard == want, clipboard);
        if (what == "menu") {
            // The menu reads as "active" with the active row's number, or as "closed".
            const std::string seen =
                session.menuOpen() ? "active " + std::to_string(session.menuActiveRow()) : "closed";
            return found(seen == want, seen);
        }
        // Both "open" and "closed" test the same flag against the word given.
        if (what == "open" || what == "closed")
            return found(closed == (what == "closed"), closed ? "closed" : "open");
        // Every other check is one of the learning aids'.
        return checkAids(what, want);
    }

    std::string checkAids(const std::string& what, const std::string& want) const {
        const View view = session.view();
        const AidsView& aids = view.Aids;
        const auto found = [&want](const std::string& seen) {
            return seen == want ? "" : "found " + seen;
        };
        // Empty texts read as "none", so a check can ask for their absence.
        const auto orNone = [](const std::string& text) { return text.empty() ? "none" : text; };
        // No marks read as "none"; otherwise the text is shown with its marked runs in brackets.
        const auto marked = [](const std::string& text, TextMarks marks) {
            return marks == 0 ? std::string("none") : Bracketed(text, marks);
        };
        if (what == "aids")
            return found(aids.Shown ? "on" : "off");
        if (what == "sentence")
            return found(orNone(aids.Sentence));
        if (what == "announced")
            return found(orNone(announced));
        // The wanted text is split again: "changed bits 0 1" gives which "bits" and rest "0 1".
        const std::size_t space = want.find(' ');
        const std::string which = want.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : want.substr(space + 1);
        const auto foundRest = [&rest](const std::string& seen) {
            return seen == rest ? "" : "found " + seen;
        };
        // The total's shown text, used by both the changed-total and the pointed-total checks.
        const std::string total = *view.find("SumValueLabel")->Text;
        if (what == "changed" && which == "bits") {
            std::string bits;
            // Lists changed bit positions in ascending order, space-separated. A bit whose Changed
            // flag disagrees with its button name's ChangedSuffix fails at once with its position,
            // before any comparison.
            for (int n = 0; n < BitCount; ++n) {
                const BitView& bit = view.Bits[static_cast<std::size_t>(n)];
                // Told to a screen reader too, not by the mark alone.
                if (bit.Changed != bit.ButtonName.ends_with(ChangedSuffix))
                    return "bit " + std::to_string(n) + " marked unlike its name";
                if (bit.Changed)
                    bits += (bits.empty() ? "" : " ") + std::to_string(n);
            }
            return foundRest(orNone(bits));
        }
        if (what == "changed" && which == "total")
            return foundRest(marked(total, aids.TotalChanged));
        if (what == "changed" && which == "hex")
            return foundRest(marked(*view.find("HEXEdit")->Text, aids.HexChanged));
        if (what == "pointed" && which == "total")
            return foundRest(marked(total, aids.TotalPointed));
        if (what == "pointed" && which == "panels") {
            std::string panels;
            // A status panel counts as pointed when any of its characters carries a mark.
            for (int i = 0; i < StatusPanelCount; ++i) {
                if (aids.PanelPointed[static_cast<std::size_t>(i)] != 0)
                    panels += (panels.empty() ? "" : " ") + std::to_string(i);
            }
            return foundRest(orNone(panels));
        }
        if (what == "group" && which == "parts")
            return foundRest(Labels(aids.GroupParts));
        if (what == "spelled" && which == "parts")
            return foundRest(Labels(aids.SpelledParts));
        return "unknown check";
    }
};

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows its namesake runs once
// each.
class TestSession : public QObject {
    Q_OBJECT

private slots:
    void scenarioTable_data();
    void scenarioTable();
    void chordsReadBackAsWritten_data();
    void chordsReadBackAsWritten();
    void acceleratorKeysPressTheirCaptions();
    void tabChainFollowsTheTabPlaces();
    void everyClickActionIsAnswered();
    void menuRowsChooseByDistinctLetters();
    void viewShowsEveryDisplayField();
    void longestTextsBoundWhatEachControlShows();
    void runRevealsItsVerdicts_data();
    void runRevealsItsVerdicts();
    void refusedAddressSaysWhatThePageShows();
};

void TestSession::scenarioTable_data() {
    QTest::addColumn<int>("index");
    // One row per scenario, carrying its index. The table must not be empty, and names must be
    // unique because the row name is what identifies a failing scenario.
    const auto table = scenarios::Read(BITORAMA_SCENARIOS);
    QVERIFY(!table.empty());
    std::set<std::string> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        QVERIFY2(names.insert(table[i].Name).second, table[i].Name.c_str());
        QTest::newRow(table[i].Name.c_str()) << static_cast<int>(i);
    }
}

void TestSession::scenarioTable() {
    QFETCH(int, index);
    // The table is read again for each row and the scenario is taken by index. Each scenario gets
    // a fresh Player, so no state passes between rows.
    const scenarios::Scenario scenario =
        scenarios::Read(BITORAMA_SCENARIOS)[static_cast<std::size_t>(index)];
    Player player;
    player.tabLeavesAtEnd = scenario.Only == "page";
    for (const scenarios::Step& step : scenario.Steps) {
        // A "=>" step is a check on the state reached so far; every other verb is an event.
        if (step.Verb != "=>") {
            player.step(step);
            continue;
        }
        const std::string failure = player.check(step.Argument);
        QVERIFY2(failure.empty(),
                 qPrintable(
                     QString("line %1: %2: %3").arg(step.Line).arg(q(step.Argument), q(failure))));
    }
}

void TestSession::chordsReadBackAsWritten_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Every chord of the key table must parse; the rows after it add hand-made valid and invalid
    // cases.
    for (const KeyBinding& binding : KeyTable())
        QTest::addRow("table: %s", binding.Chord.data()) << q(binding.Chord) << true;
    QTest::newRow("every modifier") << "Ctrl+Alt+Shift+Z" << true;
    QTest::newRow("a digit") << "Ctrl+0" << true;
    QTest::newRow("lower-case letter") << "Alt+a" << false;
    QTest::newRow("modifiers out of order") << "Shift+Ctrl+A" << true;
    QTest::newRow("unknown modifier") << "Meta+A" << false;
    QTest::newRow("unknown key") << "Ctrl+Foo" << false;
    QTest::newRow("empty") << "" << false;
}

// Each chord of the table reads back as written; a misspelt one would
// never match what a front end sends.
void TestSession::chordsReadBackAsWritten() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const Chord chord = ParseChord(text.toStdString());
    // A chord is valid exactly when parsing leaves a non-empty key.
    QCOMPARE(!chord.Key.empty(), valid);
    // Modifiers written out of order parse, but ChordText is not expected to give back that order,
    // so their text is not compared.
    if (valid && !text.startsWith("Shift+Ctrl"))
        QCOMPARE(q(ChordText(chord)), text);
}

// Alt and the underlined letter press the button whose caption shows it.
void TestSession::acceleratorKeysPressTheirCaptions() {
    // Counts the picture buttons whose caption has an accelerator letter. Each must have an Alt
    // binding, looked up with the focus on BitButton0, that clicks that same control. Exactly
    // three such buttons exist.
    int accelerators = 0;
    for (const Control& control : FormControls()) {
        const char letter = AcceleratorOf(control.Caption);
        if (control.Kind != ControlKind::PictureButton || letter == 0)
            continue;
        ++accelerators;
        const KeyBinding* binding = FindKeyBinding(std::string("Alt+") + letter, "BitButton0");
        QVERIFY2(binding != nullptr, control.Name.data());
        QCOMPARE(binding->What, Action::Click);
        QCOMPARE(q(binding->Control), q(control.Name));
    }
    QCOMPARE(accelerators, 3);
    // Conversely, every Alt click binding must name a control of the form.
    for (const KeyBinding& binding : KeyTable()) {
        if (binding.Chord.starts_with("Alt+") && binding.What == Action::Click)
            QVERIFY2(FindControl(binding.Control) != nullptr, binding.Chord.data());
    }
}

void TestSession::tabChainFollowsTheTabPlaces() {
    const auto chain = TabChain();
    // With BitCount + 4 entries and CloseBtn at index 66, the bit buttons take indices 0 to 62, so
    // BitCount is 63 here.
    QCOMPARE(chain.size(), std::size_t(BitCount + 4));
    for (int n = 0; n < BitCount; ++n)
        QCOMPARE(q(chain[static_cast<std::size_t>(n)]), QString("BitButton%1").arg(n));
    QCOMPARE(q(chain[63]), QString("TestAllBitBtn"));
    QCOMPARE(q(chain[64]), QString("OKBtn"));
    QCOMPARE(q(chain[65]), QString("RetryBtn"));
    QCOMPARE(q(chain[66]), QString("CloseBtn"));
    QVERIFY(!TakesFocus("HEXEdit"));
    QVERIFY(!TakesFocus("CtrlUpDown"));
    // Only names of an existing bit with no leading zero map to a position; "BitButton05",
    // "BitButton63" and the bare prefix all give -1.
    QCOMPARE(BitButtonPosition("BitButton62"), 62);
    QCOMPARE(BitButtonPosition("BitButton63"), -1);
    QCOMPARE(BitButtonPosition("BitButton05"), -1);
    QCOMPARE(BitButtonPosition("BitButton"), -1);
}

// A control whose row names a handler answers a click with it: a new
// ClickAction without a handler in the session fails here.
void TestSession::everyClickActionIsAnswered() {
    // A fresh session for each control keeps one click from setting up another.
    for (const Control& control : FormControls()) {
        if (control.ClickAction.empty())
            continue;
        Session session;
        // The retry button only acts after a run has enabled it.
        if (control.Name == "RetryBtn")
            session.click("OKBtn"); // the reset is enabled by a run
        const Display before = session.display();
        const Outcome outcome = session.click(control.Name, 1);
        // A click passes if it closes the window or leaves a Display that differs from before.
        QVERIFY2(outcome.Close || !(session.display() == before), control.Name.data());
    }
}

void TestSession::menuRowsChooseByDistinctLetters() {
    std::set<char> letters;
    // Each row's caption must have an accelerator letter, and no two rows may share one.
    for (const MenuRow& row : NumberMenuRows()) {
        const char letter = AcceleratorOf(row.Caption);
        QVERIFY2(letter != 0 && letters.insert(letter).second, row.Name.data());
        if (!row.Chord.empty()) {
            // The key the menu shows is the window's key for the same thing.
            const KeyBinding* binding = FindKeyBinding(row.Chord, "BitButton0");
            QVERIFY(binding != nullptr);
            // A row showing a chord must bind it to its own action: a Form row copies grouped, the
            // learning-aids row switches the aids, and any other row pastes.
            QCOMPARE(binding->What, row.Form                               ? Action::CopyGrouped
                                    : row.Entry == MenuEntry::LearningAids ? Action::SwitchAids
                                                                           : Action::Paste);
        }
    }
    // Opened by keyboard the menu starts on row 0; opened otherwise no row is active.
    QCOMPARE(MenuActiveAtOpen(true), 0);
    QCOMPARE(MenuActiveAtOpen(false), -1);

    // A row acts only from an open menu, and only once.
    Session session;
    // Setting bit 3 makes the number 2^3 = 8, which is what the copy of digits gives.
    session.bitClick(3);
    // With the menu closed a choice does nothing; after one choice it closes, so a second choice
    // of copy or paste does nothing either.
    QVERIFY(!session.chooseMenu(MenuEntry::CopyDigits).Clipboard);
    session.openMenu(false);
    QCOMPARE(session.chooseMenu(MenuEntry::CopyDigits).Clipboard, std::optional<std::string>("8"));
    QVERIFY(!session.menuOpen());
    QVERIFY(!session.chooseMenu(MenuEntry::CopyDigits).Clipboard);
    QVERIFY(!session.chooseMenu(MenuEntry::Paste).ReadClipboard);
}

// What each control shows comes from the Display: a field changed there
// changes that control's view and nothing else's.
void TestSession::viewShowsEveryDisplayField() {
    Session session;
    const View start = session.view();
    // At start every text is the form's caption as designed.
    for (const ControlView& control : start.Controls) {
        const Control* row = FindControl(control.Name);
        QVERIFY2(row != nullptr, control.Name.data());
        if (control.Text)
            QCOMPARE(q(*control.Text), q(row->Caption));
        QCOMPARE(control.Visible, row->VisibleAtStart);
        // A field shown disabled (HEX, the divisor) is disabled in the view.
        QCOMPARE(control.Enabled, row->EnabledAtStart);
    }
    // Bit 62 gives 2^62 = 4611686018427387904, shown with dots in groups of three and as
    // 4000000000000000 in hex. The run then disables TestAllBitBtn and enables RetryBtn.
    session.click("BitButton62");
    session.click("TestAllBitBtn");
    const View after = session.view();
    QCOMPARE(q(after.find("SumValueLabel")->Text.value()), QString("4.611.686.018.427.387.904"));
    QCOMPARE(q(after.find("HEXEdit")->Text.value()), QString("4000000000000000"));
    QVERIFY(after.find("WordLabel")->Description.starts_with("vier Trillionen"));
    QCOMPARE(after.find("StaticText28")->Description, after.find("WordLabel")->Description);
    QVERIFY(!after.find("TestAllBitBtn")->Enabled);
    QVERIFY(after.find("RetryBtn")->Enabled);
    QVERIFY(after.find("StaticText4")->Visible);   // teilbar durch 2
    QVERIFY(!after.find("StaticText13")->Visible); // nicht teilbar durch 2
    QVERIFY(!after.find("StaticText4")->Description.empty());
    QCOMPARE(q(after.Bits[62].ButtonName),
             QString("Bit 62, Wert 4.611.686.018.427.387.904, gesetzt"));
    QCOMPARE(q(after.Bits[61].ShapeName), QString("Bit 61 nicht gesetzt"));
    QVERIFY(after.RunOutcome.starts_with("Teilbar durch 2"));
    // The plain digits carry no dots, while the total's status panel shows them.
    QCOMPARE(q(after.TotalDigits), QString("4611686018427387904"));
    QCOMPARE(q(after.Panels[TotalPanel]), QString("4.611.686.018.427.387.904"));
}

// The longest texts a layout leaves room for: no number or divisor makes a
// control show more characters, and some number or divisor shows that many.
void TestSession::longestTextsBoundWhatEachControlShows() {
    // A panel entry (Panel >= 0) reads that panel's text. A control entry reads the control's
    // text, or an empty string when the control is missing or has no text.
    const auto shown = [](const View& view, const LongestText& entry) -> std::string {
        if (entry.Panel >= 0)
            return view.Panels[static_cast<std::size_t>(entry.Panel)];
        const ControlView* control = view.find(entry.Control);
        return control != nullptr && control->Text ? *control->Text : std::string();
    };
    // The longest text seen so far for each control and panel pair, to prove at the end that every
    // bound is reached.
    std::map<std::pair<std::string_view, int>, std::string> longestSeen;
    // Fails on any shown text longer in characters than its bound, and records it when longer than
    // any seen before.
    const auto look = [&](const View& view, const QString& state) {
        for (const LongestText& entry : LongestTexts()) {
            const std::string text = shown(view, entry);
            QVERIFY2(
                CharacterCount(text) <= CharacterCount(entry.Text),
                qPrintable(q(entry.Control) + QString(" %1 at %2 shows \"%3\", longer than \"%4\"")
                                                  .arg(entry.Panel)
                                                  .arg(state, q(text), q(entry.Text))));
            std::string& longest = longestSeen[{entry.Control, entry.Panel}];
            if (CharacterCount(text) > CharacterCount(longest))
                longest = text;
        }
    };

    // Each place's edges, numbers of nines and ones, the largest number's
    // neighbours with full groups, and a spread of others.
    std::vector<std::int64_t> numbers = {0, INT64_MAX, 9'199'999'999'999'999'999};
    for (int k = 0; k < 63; ++k)
        numbers.insert(numbers.end(), {std::int64_t{1} << k, (std::int64_t{1} << k) - 1});
    for (std::int64_t p = 1; p <= INT64_MAX / 10; p *= 10)
        numbers.insert(numbers.end(), {p * 10 - 1, p, p * 10 / 9});
    // A fixed seed makes every run test the same values. Shifting right by 1 to 63 bits leaves
    // non-negative values of every length.
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 3000; ++i)
        numbers.push_back(static_cast<std::int64_t>(random() >> (1 + random() % 63)));

    for (const std::int64_t number : numbers) {
        Session session;
        session.paste(std::to_string(number));
        const QString state = QString::number(number);
        look(session.view(), state);
        // After a run the power is written without its dots.
        session.click("TestAllBitBtn");
        look(session.view(), state + " after a run");
        // Stops at the first failing number instead of reporting thousands more.
        if (QTest::currentTestFailed())
            return;
    }
    Session session;
    // Steps the divisor through its whole range with the up arrow, looking at the view before each
    // click.
    for (int divisor = MinDivisor; divisor <= MaxDivisor; ++divisor) {
        look(session.view(), QString("divisor %1").arg(divisor));
        session.click("CtrlUpDown", 1);
    }

    // Each bound must be met exactly by some state, so no layout reserves more room than a number
    // or divisor can use.
    for (const LongestText& entry : LongestTexts())
        QCOMPARE(CharacterCount(longestSeen[{entry.Control, entry.Panel}]),
                 CharacterCount(entry.Text));
}

// A run, however started, names the verdicts it shows to be brought into
// view, and only those; nothing else asks for scrolling.
void TestSession::runRevealsItsVerdicts_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("shown");
    // Each row gives an event and how many verdicts its run brings into view.
    QTest::newRow("click Alle") << "click TestAllBitBtn" << 9;
    QTest::newRow("Alt+A") << "key Alt+A" << 9;
    QTest::newRow("click OK") << "click OKBtn" << 1;
    QTest::newRow("Enter on OK") << "key Enter OKBtn" << 1;
    QTest::newRow("a bit") << "click BitButton3" << 0;
    QTest::newRow("the divisor's arrow") << "click CtrlUpDown" << 0;
}

void TestSession::runRevealsItsVerdicts() {
    QFETCH(QString, event);
    QFETCH(int, shown);
    Session session;
    // Bit 2 makes the number 4 before the event.
    session.click("BitButton2");
    // "click X" clicks X with step 1. "key K F" presses K with focus F, and with no third word
    // parts.value(2) gives an empty focus.
    const QStringList parts = event.split(' ');
    const std::string name = parts[1].toStdString();
    const Outcome outcome = parts[0] == "click" ? session.click(name, 1)
                                                : session.key(name, parts.value(2).toStdString());
    std::vector<std::string> visible;
    // The verdicts are the visible controls whose designed caption contains "teilbar durch",
    // collected in view order.
    for (const ControlView& control : session.view().Controls) {
        const Control* row = FindControl(control.Name);
        if (control.Visible && row->Caption.find("teilbar durch") != std::string_view::npos)
            visible.emplace_back(control.Name);
    }
    QCOMPARE(outcome.Reveal.size(), std::size_t(shown));
    // The reveal list must equal those verdicts in the same order.
    QVERIFY(outcome.Reveal == visible);
}

void TestSession::refusedAddressSaysWhatThePageShows() {
    Session session;
    // The same refused text from three sources must say three different things. At open the
    // message ends with AddressAtStart; later from the address it ends with AddressKept; from the
    // clipboard it carries PasteTitle. The number stays 0 throughout.
    Outcome outcome = session.paste("12a", TextSource::AddressAtOpen);
    QVERIFY(outcome.OpenMessage);
    QCOMPARE(q(outcome.OpenMessage->Title), q(AddressTitle));
    QVERIFY(outcome.OpenMessage->Text.ends_with(AddressAtStart));
    // Closed between pastes so that each paste meets no open message.
    session.closeMessage();
    outcome = session.paste("12a", TextSource::Address);
    QVERIFY(outcome.OpenMessage->Text.ends_with(AddressKept));
    session.closeMessage();
    outcome = session.paste("12a", TextSource::Clipboard);
    QCOMPARE(q(outcome.OpenMessage->Title), q(PasteTitle));
    QCOMPARE(session.display().SumValueLabel, std::string("0"));
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
