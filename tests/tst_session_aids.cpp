// The learning aids in the session: hidden, nothing of the view differs from
// a session without them; shown, each step sets the number as a paste of the
// new value does, marks exactly what changed until the next change, and a
// step that cannot be made changes nothing; a pointed part marks its digits.
// The keys and buttons as a user meets them are rows of the scenario table.

#include "register/group_words.h"
#include "register/number_texts.h"
#include "session/aids.h"
#include "session/chord.h"
#include "session/rules.h"
#include "session/session.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace bitorama;

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::array<NumberStep, 4> Steps = {NumberStep::PlusOne, NumberStep::MinusOne,
                                             NumberStep::Double, NumberStep::Halve};

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The value a step gives, or none where the 63 bits cannot hold it.
std::optional<std::int64_t> Stepped(std::int64_t value, NumberStep step) {
    switch (step) {
    case NumberStep::PlusOne:
        return value == Largest ? std::nullopt : std::optional(value + 1);
    case NumberStep::MinusOne:
        return value == 0 ? std::nullopt : std::optional(value - 1);
    case NumberStep::Double:
        return value > Largest / 2 ? std::nullopt : std::optional(value * 2);
    case NumberStep::Halve:
        return value / 2;
    }
    return std::nullopt;
}

// The characters of the text after that differ from the text before at the
// same distance from the right end, or stand where it had none.
TextMarks Differing(const std::string& before, const std::string& after) {
    TextMarks marks = 0;
    for (std::size_t j = 0; j < after.size(); ++j) {
        if (j >= before.size() || before[before.size() - 1 - j] != after[after.size() - 1 - j])
            marks |= TextMarks{1} << j;
    }
    return marks;
}

// The marked characters of a text, left to right.
std::string MarkedOf(const std::string& text, TextMarks marks) {
    std::string marked;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((marks >> (text.size() - 1 - i) & 1U) != 0)
            marked += text[i];
    }
    return marked;
}

std::string Without(std::string text, char c) {
    std::erase(text, c);
    return text;
}

// 2^k - 1 and 2^k for every k, the largest value, then seeded random values
// of every length.
std::vector<std::int64_t> Values(int randomCount) {
    std::vector<std::int64_t> values;
    for (int k = 0; k <= 62; ++k) {
        values.push_back((std::int64_t{1} << k) - 1);
        values.push_back(std::int64_t{1} << k);
    }
    values.push_back(Largest);
    std::mt19937_64 rng(29);
    for (int i = 0; i < randomCount; ++i)
        values.push_back(static_cast<std::int64_t>((rng() >> 1) >> (rng() % 63)));
    return values;
}

Session ShownAt(std::int64_t value) {
    Session session;
    session.showAids(true);
    session.paste(PlainDecimalText(value));
    return session;
}

bool Empty(const Outcome& outcome) {
    return !outcome.Handled && outcome.Focus.empty() && !outcome.OpenMessage &&
           !outcome.ViewChanged && outcome.Announcement.empty() && !outcome.AidsShown;
}

} // namespace

class TestSessionAids : public QObject {
    Q_OBJECT

private slots:
    void hiddenAidsLeaveTheViewAsBefore();
    void stepsSetTheNumberAsAPasteDoes();
    void stepMarksExactlyWhatChanged();
    void refusedStepChangesNothing();
    void marksLastUntilTheNumberChanges_data();
    void marksLastUntilTheNumberChanges();
    void pointedPartMarksItsDigits();
    void switchTellsWhatToKeep();
    void stepKeysOnBothKeyboards();
};

// Events of every kind, the aids never switched on: the session's views
// equal those of a session that never met an event of the aids, and those
// made from the register and the Display alone.
void TestSessionAids::hiddenAidsLeaveTheViewAsBefore() {
    std::mt19937_64 rng(27);
    const auto pick = [&rng](const auto& list) { return list[rng() % list.size()]; };
    std::vector<std::string> controls(TabChain().begin(), TabChain().end());
    for (const char* other : {"StaticText2", "HEXEdit", "CtrlEdit", "SumValueLabel", ""})
        controls.emplace_back(other);
    std::vector<std::string> aidsControls;
    for (const StepButton& button : StepButtons())
        aidsControls.emplace_back(button.Name);
    for (int i = 0; i < 4; ++i) {
        aidsControls.push_back(PartName(PartWord::Groups, i));
        aidsControls.push_back(PartName(PartWord::SpelledOut, i));
    }
    std::vector<std::string> chords, aidsChords;
    for (const KeyBinding& binding : KeyTable()) {
        if (binding.What == Action::SwitchAids)
            continue;
        (binding.What == Action::Step ? aidsChords : chords).emplace_back(binding.Chord);
    }
    for (const char* chord : {"Shift+Plus", "Shift+Asterisk", "Shift+Slash", "Shift+Minus"})
        aidsChords.emplace_back(chord);
    const std::vector<std::string> texts = {"0", "1.000", "0x7FFFFFFFFFFFFFFF", "abc", "-1", "42"};

    Session tested, reference;
    for (int event = 0; event < 4000; ++event) {
        const auto both = [&](const std::function<void(Session&)>& apply) {
            apply(tested);
            apply(reference);
        };
        switch (rng() % 9) {
        case 0: {
            const std::string control = pick(controls);
            both([&](Session& s) { s.click(control); });
            break;
        }
        case 1: {
            const int step = rng() % 2 ? 1 : -1;
            both([&](Session& s) { s.click("CtrlUpDown", step); });
            break;
        }
        case 2: {
            std::string chord = pick(chords);
            // Not the menu's row of the aids, which would show them.
            const int active = tested.menuActiveRow();
            if ((chord == "Enter" || chord == "Space") && active >= 0 &&
                NumberMenuRows()[static_cast<std::size_t>(active)].Entry == MenuEntry::LearningAids)
                chord = "Escape";
            const std::string focused = pick(controls);
            both([&](Session& s) { s.key(chord, focused); });
            break;
        }
        case 3: {
            const std::string text = pick(texts);
            both([&](Session& s) { s.paste(text); });
            break;
        }
        case 4: {
            const std::string control = pick(rng() % 2 ? controls : aidsControls);
            both([&](Session& s) { s.focusMoved(control); });
            break;
        }
        case 5: {
            const bool byKeyboard = rng() % 2;
            both([&](Session& s) { s.openMenu(byKeyboard); });
            break;
        }
        case 6: {
            const MenuRow row = NumberMenuRows()[rng() % (NumberMenuRows().size() - 1)];
            QVERIFY(row.Entry != MenuEntry::LearningAids);
            both([&](Session& s) { s.chooseMenu(row.Entry); });
            break;
        }
        case 7:
            both([](Session& s) { s.closeMessage(); });
            break;
        default: {
            if (tested.menuOpen() || tested.message()) {
                // An open menu or message takes every key, as before.
                const std::string chord = pick(aidsChords);
                both([&](Session& s) { s.key(chord, s.focus()); });
                break;
            }
            // Only the session under test meets the aids, and they answer nothing.
            Outcome outcome;
            switch (rng() % 4) {
            case 0:
                outcome = tested.click(pick(aidsControls));
                break;
            case 1:
                outcome = tested.key(pick(aidsChords), tested.focus());
                break;
            case 2:
                outcome = tested.step(pick(Steps));
                break;
            default:
                outcome = tested.pointPart(pick(aidsControls));
                break;
            }
            QVERIFY2(Empty(outcome), qPrintable(QString("event %1").arg(event)));
        }
        }
        const View view = tested.view();
        QVERIFY2(view == reference.view(), qPrintable(QString("event %1").arg(event)));
        QVERIFY(view == MakeView(tested.numberRegister(), tested.display()));
        QCOMPARE(q(tested.focus()), q(reference.focus()));
        QCOMPARE(tested.message(), reference.message());
        QCOMPARE(tested.menuActiveRow(), reference.menuActiveRow());
    }
    QVERIFY(!tested.aidsShown());
}

// Steps by every way in, between bit clicks and runs: the register and the
// Display are those a paste of the expected value gives (LastPower, the
// indicators, the verdicts kept), and once the aids are hidden again the
// whole view is.
void TestSessionAids::stepsSetTheNumberAsAPasteDoes() {
    std::mt19937_64 rng(63);
    Session tested, reference;
    tested.showAids(true);
    for (int event = 0; event < 3000; ++event) {
        const std::int64_t before = tested.numberRegister().TotalValue;
        switch (rng() % 6) {
        case 0: {
            const int position = static_cast<int>(rng() % BitCount);
            tested.bitClick(position);
            reference.bitClick(position);
            break;
        }
        case 1:
            tested.click("OKBtn");
            reference.click("OKBtn");
            break;
        default: {
            const StepButton& button = StepButtons()[rng() % StepButtons().size()];
            const std::optional<std::int64_t> expected = Stepped(before, button.Step);
            if (rng() % 2)
                tested.click(button.Name);
            else
                tested.step(button.Step);
            QCOMPARE(tested.message().has_value(), !expected.has_value());
            tested.closeMessage();
            if (expected)
                reference.paste(PlainDecimalText(*expected));
        }
        }
        QCOMPARE(tested.numberRegister().TotalValue, reference.numberRegister().TotalValue);
        QCOMPARE(tested.numberRegister().LastPower, reference.numberRegister().LastPower);
        QVERIFY2(tested.display() == reference.display(),
                 qPrintable(QString("event %1 from %2").arg(event).arg(before)));
        if (event % 100 == 99) {
            tested.showAids(false);
            QVERIFY(tested.view() == reference.view());
            tested.showAids(true);
        }
    }
}

// Reached by a step, so that marks stand, then each step: the marked bits
// are the old value's XOR the new one's, the marked characters of the total
// and the hex field those that differ from the right, the sentence shown is
// the one announced.
void TestSessionAids::stepMarksExactlyWhatChanged() {
    for (const std::int64_t value : Values(2000)) {
        Session start = ShownAt(value == 0 ? 1 : value - 1);
        start.step(value == 0 ? NumberStep::MinusOne : NumberStep::PlusOne);
        QCOMPARE(start.numberRegister().TotalValue, value);
        const View before = start.view();
        for (const NumberStep step : Steps) {
            const std::optional<std::int64_t> next = Stepped(value, step);
            if (!next)
                continue;
            Session session = start;
            const Outcome outcome = session.step(step);
            const View after = session.view();
            const auto changed = static_cast<std::uint64_t>(value ^ *next);
            for (int n = 0; n < BitCount; ++n) {
                const BitView& bit = after.Bits[static_cast<std::size_t>(n)];
                if (bit.Changed != ((changed >> n & 1U) != 0) ||
                    bit.ButtonName.ends_with(ChangedSuffix) != bit.Changed)
                    QFAIL(qPrintable(
                        QString("%1 %2: bit %3").arg(value).arg(q(StepCaption(step))).arg(n)));
            }
            const auto text = [](const View& v, const char* name) { return *v.find(name)->Text; };
            QCOMPARE(after.Aids.TotalChanged,
                     Differing(text(before, "SumValueLabel"), text(after, "SumValueLabel")));
            QCOMPARE(after.Aids.HexChanged,
                     Differing(text(before, "HEXEdit"), text(after, "HEXEdit")));
            QVERIFY(!after.Aids.Sentence.empty());
            QCOMPARE(q(outcome.Announcement), q(after.Aids.Sentence));
            QVERIFY(outcome.ViewChanged);
        }
    }
}

// At each limit the step opens its message and leaves everything shown as
// it was, the last step's marks and the pointed part included; closing it
// gives the focus back.
void TestSessionAids::refusedStepChangesNothing() {
    int refusals = 0;
    for (const std::int64_t value : Values(300)) {
        for (const NumberStep step : Steps) {
            if (Stepped(value, step))
                continue;
            ++refusals;
            Session session = ShownAt(value == 0 ? 1 : value - 1);
            session.step(value == 0 ? NumberStep::MinusOne : NumberStep::PlusOne);
            session.click("OKBtn");
            session.pointPart(PartName(PartWord::SpelledOut, 0));
            const View before = session.view();
            const Display display = session.display();
            const std::string focus = session.focus();
            const Outcome outcome = session.step(step);
            QVERIFY(outcome.OpenMessage);
            QCOMPARE(q(outcome.OpenMessage->Title), q(AidsTitle));
            QCOMPARE(q(outcome.OpenMessage->Name), q(StepMessageName));
            QVERIFY(outcome.OpenMessage->Text.find("geht nicht") != std::string::npos);
            QVERIFY(!outcome.ViewChanged && outcome.Announcement.empty());
            QCOMPARE(q(session.focus()), q(MessageOkName));
            QVERIFY(session.view() == before);
            QVERIFY(session.display() == display);
            QCOMPARE(q(session.closeMessage().Focus), q(focus));
            QVERIFY(session.view() == before);
        }
    }
    // 0 - 1, the largest + 1, and ·2 of every value with bit 62 set.
    QVERIFY(refusals > 3);
}

using Event = std::function<void(Session&)>;
Q_DECLARE_METATYPE(Event)

void TestSessionAids::marksLastUntilTheNumberChanges_data() {
    QTest::addColumn<Event>("event");
    QTest::addColumn<bool>("cleared");
    const auto row = [](const char* name, Event event, bool cleared) {
        QTest::newRow(name) << event << cleared;
    };
    row(
        "a bit click", [](Session& s) { s.click("BitButton40"); }, true);
    row(
        "a bit click by the replay", [](Session& s) { s.bitClick(0); }, true);
    row(
        "an accepted paste", [](Session& s) { s.paste("12"); }, true);
    row(
        "the number loaded by the replay", [](Session& s) { s.loadText("12"); }, true);
    row(
        "the reset",
        [](Session& s) {
            s.click("OKBtn");
            s.click("RetryBtn");
        },
        true);
    row(
        "the next step", [](Session& s) { s.step(NumberStep::Double); }, false);
    row(
        "a paste of the same number", [](Session& s) { s.paste("0x8"); }, false);
    row(
        "a refused paste", [](Session& s) { s.paste("acht"); }, false);
    row(
        "a run", [](Session& s) { s.click("TestAllBitBtn"); }, false);
    row(
        "a run by its key", [](Session& s) { s.key("Enter", "OKBtn"); }, false);
    row(
        "the selector", [](Session& s) { s.click("CtrlUpDown", 1); }, false);
    row(
        "a copy", [](Session& s) { s.key("Ctrl+C", "BitButton0"); }, false);
    row(
        "a part pointed at", [](Session& s) { s.pointPart("GroupPart0"); }, false);
}

void TestSessionAids::marksLastUntilTheNumberChanges() {
    QFETCH(Event, event);
    QFETCH(bool, cleared);
    Session session = ShownAt(7);
    session.step(NumberStep::PlusOne);
    event(session);
    session.closeMessage();
    const View view = session.view();
    const bool marked = view.Aids.TotalChanged != 0 || view.Aids.HexChanged != 0 ||
                        std::any_of(view.Bits.begin(), view.Bits.end(),
                                    [](const BitView& bit) { return bit.Changed; });
    QCOMPARE(marked, !cleared);
    QCOMPARE(view.Aids.Sentence.empty(), cleared);
}

// Every part of both words, pointed at: the marked characters of the total
// read as the digits at the part's places, the marked triad panels hold
// them too, the total's panel is marked as the total, and the part alone
// is shown as pointed.
void TestSessionAids::pointedPartMarksItsDigits() {
    for (const std::int64_t value : Values(400)) {
        Session session = ShownAt(value);
        const std::string digits = PlainDecimalText(value);
        const View shown = session.view();
        for (const auto* parts : {&shown.Aids.GroupParts, &shown.Aids.SpelledParts}) {
            for (const PartView& part : *parts) {
                QVERIFY(session.pointPart(part.Name).ViewChanged);
                const View view = session.view();
                const std::string wanted = digits.substr(digits.size() - part.HighPlace,
                                                         part.HighPlace - part.LowPlace + 1);
                const std::string total = *view.find("SumValueLabel")->Text;
                QCOMPARE(q(Without(MarkedOf(total, view.Aids.TotalPointed), '.')), q(wanted));
                QCOMPARE(view.Aids.PanelPointed[TotalPanel], view.Aids.TotalPointed);
                std::string inPanels;
                for (std::size_t g = TriadPanels.size(); g-- > 0;) {
                    const auto panel = static_cast<std::size_t>(TriadPanels[g]);
                    inPanels += MarkedOf(view.Panels[panel], view.Aids.PanelPointed[panel]);
                }
                QCOMPARE(q(inPanels), q(wanted));
                int pointed = 0;
                for (const auto* all : {&view.Aids.GroupParts, &view.Aids.SpelledParts}) {
                    for (const PartView& other : *all)
                        pointed += other.Pointed ? (other.Name == part.Name ? 1 : 100) : 0;
                }
                QCOMPARE(pointed, 1);
            }
        }
        session.pointPart("");
        QVERIFY(session.view() == shown);
    }
}

// The front ends keep the switch: they hear when it changed and set it
// back quietly at the next start.
void TestSessionAids::switchTellsWhatToKeep() {
    Session session;
    QVERIFY(!session.view().Aids.Shown);
    Outcome outcome = session.key("Alt+L", "BitButton0");
    QCOMPARE(outcome.AidsShown, std::optional(true));
    QCOMPARE(q(outcome.Announcement), q(AidsOnAnnouncement));
    QVERIFY(outcome.ViewChanged && session.view().Aids.Shown);
    QCOMPARE(session.view().Aids.Buttons.size(), StepButtons().size());
    QCOMPARE(q(*session.view().Aids.Buttons[3].Text), QString(":2"));

    Session next;
    outcome = next.showAids(true);
    QCOMPARE(outcome.AidsShown, std::optional(true));
    QVERIFY(outcome.Announcement.empty());
    QVERIFY(!next.showAids(true).AidsShown); // already so
    next.openMenu(true);
    outcome = next.key("L", "");
    QCOMPARE(outcome.AidsShown, std::optional(false));
    QVERIFY(outcome.MenuClosed && !next.menuOpen());
}

// Each step has a key on the main keyboard and one on the numeric keypad,
// both taken only while the aids are shown; Ctrl with them stays the zoom.
void TestSessionAids::stepKeysOnBothKeyboards() {
    for (const StepButton& button : StepButtons()) {
        int mainKeys = 0, keypad = 0;
        for (const KeyBinding& binding : KeyTable()) {
            if (binding.Control != button.Name)
                continue;
            QCOMPARE(binding.What, Action::Step);
            QCOMPARE(binding.Scope, KeyScope::Aids);
            QVERIFY(FindKeyBinding(binding.Chord, "OKBtn", false) == nullptr);
            QCOMPARE(FindKeyBinding(binding.Chord, "OKBtn", true), &binding);
            ++(ParseChord(binding.Chord).Key.starts_with("Numpad") ? keypad : mainKeys);
        }
        QCOMPARE(mainKeys, 1);
        QCOMPARE(keypad, 1);
    }
    for (const char* chord :
         {"Ctrl+Plus", "Ctrl+Minus", "Ctrl+NumpadAdd", "Ctrl+NumpadSubtract", "Ctrl+Shift+Plus"}) {
        const KeyBinding* binding = FindKeyBinding(chord, "BitButton0", true);
        QVERIFY2(binding != nullptr, chord);
        QVERIFY(binding->What == Action::ZoomIn || binding->What == Action::ZoomOut);
    }
}

QTEST_APPLESS_MAIN(TestSessionAids)
#include "tst_session_aids.moc"
