// The table of key, click, paste and menu steps (tests/scenarios/) run on
// the real window as a user meets it: keys and clicks go through the
// platform's way in (so that a message box blocks the window behind it and
// an open menu takes the keys), the clipboard is the real one, and the
// checks read the widgets. The core's test of the session runs the same
// table without a toolkit; a difference between the two is a rule the
// window decides by itself.
//
// Besides each row's own checks, no step that is not a move along the tab
// chain may put the focus on "Schließen", not even for a moment: a screen
// reader would announce it, and the next Enter would close the window.

#include "aids_setting.h"
#include "scenario_table.h"
#include "taidssection.h"
#include "tbitrow.h"
#include "tform1.h"
#include "tnumbermenu.h"
#include "ttextmarks.h"
#include "tupdown.h"
#include "window_test_support.h"

#include "form/form_description.h"
#include "session/aids.h"
#include "session/chord.h"
#include "session/rules.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString focusName() {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QStringLiteral("none");
}

// A refused paste's or a refused step's message.
QMessageBox* openMessage(TForm1& form) {
    for (auto* box : form.findChildren<QMessageBox*>()) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

// What the window told assistive technology to say in a step: Qt 6.8
// announces it; before, it is the new name of the label of the aids'
// sentence (which the offscreen platform, having no accessibility bridge,
// sends nowhere: the name the label has is read instead).
QStringList Announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void noteAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
        Announced.append(static_cast<QAccessibleAnnouncementEvent*>(event)->message());
}
#endif

QString lastAnnounced(TForm1& form) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    Q_UNUSED(form);
    return Announced.isEmpty() ? QStringLiteral("none") : Announced.last();
#else
    const TAidsSection* aids = form.aidsSection();
    QAccessibleInterface* sentence =
        aids != nullptr ? QAccessible::queryAccessibleInterface(aids->sentence()) : nullptr;
    const QString name = sentence != nullptr ? sentence->text(QAccessible::Name) : QString();
    return name.isEmpty() ? QStringLiteral("none") : name;
#endif
}

// The marked characters of a control's text, "none" where none are.
QString marksOf(TForm1& form, const QString& control, bool changed) {
    auto* marks = form.findChild<TTextMarks*>(control + "Marks");
    if (marks == nullptr)
        return QStringLiteral("none");
    const QString shown = marks->bracketed(changed ? marks->changed() : marks->pointed());
    return shown.isEmpty() || !marks->isVisible() ? QStringLiteral("none") : shown;
}

// A point of the widget in its window's coordinates, for the platform's
// mouse: the middle of what shows of it.
QPoint inWindow(QWidget* widget) {
    const QRect visible = widget->visibleRegion().boundingRect();
    return widget->mapTo(widget->window(), visible.isEmpty() ? QPoint(2, 2) : visible.center());
}

void clickThroughPlatform(QWidget* widget, Qt::MouseButton button = Qt::LeftButton) {
    QWindow* window = widget->window()->windowHandle();
    QVERIFY(window != nullptr);
    const QPoint at = inWindow(widget);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, button, {}, at);
}

class Run {
public:
    explicit Run(TForm1& form) : Form_(form) {}

    void step(const scenarios::Step& step) {
        const std::string& a = step.Argument;
        if (step.Verb == "focus") {
            if (a == "none") {
                if (QApplication::focusWidget() != nullptr)
                    QApplication::focusWidget()->clearFocus();
            } else {
                QWidget* widget = named(a);
                QVERIFY2(widget != nullptr, a.c_str());
                widget->setFocus(Qt::TabFocusReason);
            }
        } else if (step.Verb == "click") {
            click(a);
        } else if (step.Verb == "key") {
            key(a);
        } else if (step.Verb == "clipboard") {
            QGuiApplication::clipboard()->setText(q(a));
        } else if (step.Verb == "menu") {
            // A right click on the total, as the platform delivers it.
            clickThroughPlatform(Form_.SumValueLabel, Qt::RightButton);
        } else if (step.Verb == "choose") {
            choose(a);
        } else if (step.Verb == "hover") {
            QWindow* menu = entryWindow(a);
            QVERIFY2(menu != nullptr, "no menu open");
            QTest::mouseMove(menu, entryPlace(a));
        } else if (step.Verb == "point") {
            // The pointer moved onto the part, or off every part onto the total.
            QWidget* target = a == "none" ? Form_.SumValueLabel : named(a);
            QVERIFY2(target != nullptr, a.c_str());
            // From the window's corner, as a pointer comes from somewhere.
            QTest::mouseMove(Form_.windowHandle(), QPoint(1, 1));
            QTest::mouseMove(Form_.windowHandle(), inWindow(target));
        } else if (step.Verb == "setting") {
            QFAIL("a setting is the first step of a row only");
        } else {
            QFAIL(qPrintable(QString("unknown step at line %1").arg(step.Line)));
        }
    }

    // Empty when the check holds, else what was found.
    QString check(const std::string& check) {
        const std::size_t space = check.find(' ');
        const std::string what = check.substr(0, space);
        const QString want = space == std::string::npos ? QString() : q(check.substr(space + 1));
        const auto holds = [](const std::function<QString()>& seen, const QString& expected) {
            // Qt carries some of it out a moment later: a box activates, a
            // menu closes, the focus comes back.
            if (QTest::qWaitFor([&] { return seen() == expected; }, 2000))
                return QString();
            return "found " + seen();
        };
        if (what == "focus") {
            const QString found = holds(focusName, want);
            const QWidget* focused = QApplication::focusWidget();
            if (found.isEmpty() && focused != nullptr && !focused->isEnabled())
                return "the focus is on a disabled control";
            return found;
        }
        if (what == "total")
            return holds([this] { return Form_.SumValueLabel->text(); }, want);
        if (what == "divisor")
            return holds([this] { return Form_.CtrlEdit->text(); }, want);
        if (what == "verdicts") {
            std::vector<std::string> wanted = scenarios::VerdictTexts(want.toStdString());
            std::sort(wanted.begin(), wanted.end());
            QString expected;
            for (const std::string& text : wanted)
                expected += q(text) + "; ";
            return holds([this] { return shownVerdicts(); }, expected);
        }
        if (what == "message")
            return holds(
                [this] {
                    QMessageBox* box = openMessage(Form_);
                    return box != nullptr ? box->windowTitle() : QStringLiteral("none");
                },
                want);
        if (what == "clipboard")
            return holds([] { return QGuiApplication::clipboard()->text(); }, want);
        if (what == "menu")
            return holds(
                [this] {
                    const TNumberMenu* menu = Form_.numberMenu();
                    if (menu == nullptr || !menu->isVisible())
                        return QStringLiteral("closed");
                    return QString("active %1").arg(menu->activeRow());
                },
                want);
        if (what == "open" || what == "closed")
            return holds([this] { return Form_.isVisible() ? "open" : "closed"; }, q(what));
        return checkAids(what, want, holds);
    }

    template <typename Holds>
    QString checkAids(const std::string& what, const QString& want, const Holds& holds) {
        const QString which = want.section(' ', 0, 0);
        const QString rest = want.section(' ', 1);
        if (what == "aids")
            return holds([this] { return aidsState(); }, want);
        if (what == "sentence")
            return holds(
                [this] {
                    const TAidsSection* aids = Form_.aidsSection();
                    const QString text =
                        aids != nullptr && aids->isVisible() ? aids->sentence()->text() : QString();
                    return text.isEmpty() ? QStringLiteral("none") : text;
                },
                want);
        if (what == "announced")
            return holds([this] { return lastAnnounced(Form_); }, want);
        if (what == "changed" && which == "bits")
            return holds([this] { return changedBits(); }, rest);
        if (what == "changed" && which == "total")
            return holds([this] { return marksOf(Form_, "SumValueLabel", true); }, rest);
        if (what == "changed" && which == "hex")
            return holds([this] { return marksOf(Form_, "HEXEdit", true); }, rest);
        if (what == "pointed" && which == "total")
            return holds([this] { return marksOf(Form_, "SumValueLabel", false); }, rest);
        if (what == "pointed" && which == "panels")
            return holds([this] { return pointedPanels(); }, rest);
        if (what == "group" && which == "parts")
            return holds([this] { return partLabels("GroupPart"); }, rest);
        if (what == "spelled" && which == "parts")
            return holds([this] { return partLabels("SpelledPart"); }, rest);
        return "unknown check";
    }

private:
    QWidget* named(const std::string& name) {
        if (name == bitorama::MessageOkName) {
            QMessageBox* box = openMessage(Form_);
            return box != nullptr ? box->button(QMessageBox::Ok) : nullptr;
        }
        return Form_.findChild<QWidget*>(q(name));
    }

    void click(const std::string& name) {
        QWidget* target = nullptr;
        if (name == "CtrlUpDown+")
            target = Form_.CtrlUpDown->upButton();
        else if (name == "CtrlUpDown-")
            target = Form_.CtrlUpDown->downButton();
        else
            target = named(name);
        QVERIFY2(target != nullptr, name.c_str());
        clickThroughPlatform(target);
    }

    // The chord goes where the keyboard's keys go: to the open message, to
    // the open menu, else to the window's focused control.
    void key(const std::string& text) {
        const bitorama::Chord chord = bitorama::ParseChord(text);
        QVERIFY2(!chord.Key.empty(), text.c_str());
        const auto [code, modifiers] = qtKeyOf(chord);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr)
            QVERIFY(QTest::qWaitForWindowActive(modal));
        QWindow* window = modal != nullptr ? modal->windowHandle() : Form_.windowHandle();
        if (QWidget* popup = QApplication::activePopupWidget())
            window = popup->windowHandle();
        QVERIFY(window != nullptr);
        QTest::keyClick(window, code, modifiers);
    }

    QWindow* entryWindow(const std::string&) {
        TNumberMenu* menu = Form_.numberMenu();
        if (menu == nullptr || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
            return nullptr;
        return menu->windowHandle();
    }

    QPoint entryPlace(const std::string& name) {
        TNumberMenu* menu = Form_.numberMenu();
        auto* entry = menu != nullptr ? menu->findChild<QAction*>(q(name)) : nullptr;
        return entry != nullptr ? menu->actionGeometry(entry).center() : QPoint(-1, -1);
    }

    void choose(const std::string& name) {
        QWindow* menu = entryWindow(name);
        QVERIFY2(menu != nullptr, "no menu open");
        const QPoint at = entryPlace(name);
        QVERIFY2(at.x() >= 0, name.c_str());
        // Moved onto first: a release that no move led to is taken for a
        // stray one.
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
    }

    // The section shown and the menu's row checked, or neither.
    QString aidsState() const {
        const TAidsSection* aids = Form_.aidsSection();
        const bool shown = aids != nullptr && aids->isVisible();
        const TNumberMenu* menu = Form_.numberMenu();
        if (menu != nullptr) {
            const QAction* row = menu->findChild<QAction*>("LearningAidsAction");
            if (row == nullptr || row->isChecked() != shown)
                return QStringLiteral("the menu's row unlike the section");
        }
        return shown ? QStringLiteral("on") : QStringLiteral("off");
    }

    // The bits framed on the row; each one's accessible name says so too.
    QString changedBits() const {
        QStringList bits;
        for (int n = 0; n < bitorama::BitCount; ++n) {
            const bool named = Form_.BitRow->button(n)->accessibleName().endsWith(
                q(std::string(bitorama::ChangedSuffix)));
            if (Form_.BitRow->changed(n) != named)
                return QString("bit %1 marked unlike its name").arg(n);
            if (named)
                bits.append(QString::number(n));
        }
        return bits.isEmpty() ? QStringLiteral("none") : bits.join(' ');
    }

    QString pointedPanels() const {
        QStringList panels;
        for (int i = 0; i < bitorama::StatusPanelCount; ++i) {
            auto* marks = Form_.findChild<TTextMarks*>(QString("Panel%1Marks").arg(i));
            if (marks != nullptr && marks->isVisible() && marks->pointed() != 0)
                panels.append(QString::number(i));
        }
        return panels.isEmpty() ? QStringLiteral("none") : panels.join(' ');
    }

    // The parts of a word as the section shows them, their captions' first
    // lines (a note on a number spoken ones first follows below).
    QString partLabels(const QString& prefix) const {
        QStringList labels;
        const TAidsSection* aids = Form_.aidsSection();
        if (aids == nullptr || !aids->isVisible())
            return QStringLiteral("none");
        for (QWidget* control : aids->controls()) {
            if (control->objectName().startsWith(prefix))
                labels.append(static_cast<QPushButton*>(control)->text().section('\n', 0, 0));
        }
        return labels.join(" | ");
    }

    QString shownVerdicts() const {
        std::vector<std::string> shown;
        for (int k = bitorama::FirstVerdictText; k <= bitorama::LastVerdictText; ++k) {
            const auto* label = Form_.findChild<QLabel*>(QString("StaticText%1").arg(k));
            if (label != nullptr && label->isVisible())
                shown.push_back(label->text().toStdString());
        }
        std::sort(shown.begin(), shown.end());
        QString all;
        for (const std::string& text : shown)
            all += q(text) + "; ";
        return all;
    }

    TForm1& Form_;
};

// Whether a step may move the focus onto "Schließen": Tab, Shift+Tab, a step
// that names it, and its own key.
bool mayReachClose(const scenarios::Step& step) {
    if (step.Argument == "CloseBtn" || step.Argument == "Tab" || step.Argument == "Shift+Tab")
        return true;
    if (step.Verb != "key")
        return false;
    const bitorama::KeyBinding* binding = bitorama::FindKeyBinding(step.Argument, "BitButton0");
    return binding != nullptr && binding->Control == "CloseBtn";
}

} // namespace

class TestWindowFocus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void scenarioTable_data();
    void scenarioTable();

private:
    QTemporaryDir Settings_;
};

// The kept switch of the aids goes to a folder of this test's own, never to
// the user's.
void TestWindowFocus::initTestCase() {
    QVERIFY(keepSettingsIn(Settings_, "tst_window_focus"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installUpdateHandler(noteAnnouncement);
#endif
}

void TestWindowFocus::scenarioTable_data() {
    QTest::addColumn<int>("index");
    const auto table = scenarios::Read(BITORAMA_SCENARIOS);
    QVERIFY(!table.empty());
    for (std::size_t i = 0; i < table.size(); ++i)
        QTest::newRow(table[i].Name.c_str()) << static_cast<int>(i);
}

void TestWindowFocus::scenarioTable() {
    QFETCH(int, index);
    const scenarios::Scenario scenario =
        scenarios::Read(BITORAMA_SCENARIOS)[static_cast<std::size_t>(index)];
    if (scenario.Only == "page")
        QSKIP("the page's own convention");

    QList<QWidget*> reached; // outlives the form, whose deletion moves the focus
    QGuiApplication::clipboard()->clear();
    QSettings().clear();
    TForm1 form;
    bitorama::RememberAids(form);
    // The kept setting, as the program starts with it.
    auto steps = scenario.Steps;
    if (!steps.empty() && steps.front().Verb == "setting") {
        form.showAids(steps.front().Argument == "aids on");
        steps.erase(steps.begin());
    }
    showAndActivate(form);
    connect(qApp, &QApplication::focusChanged, &form,
            [&reached](QWidget*, QWidget* now) { reached.append(now); });
    Run run(form);
    for (const scenarios::Step& step : steps) {
        const QString where =
            QString("line %1: %2 %3").arg(step.Line).arg(q(step.Verb), q(step.Argument));
        if (step.Verb == "=>") {
            const QString failure = run.check(step.Argument);
            QVERIFY2(failure.isEmpty(), qPrintable(where + ": " + failure));
            continue;
        }
        reached.clear();
        Announced.clear();
        run.step(step);
        if (QTest::currentTestFailed())
            return;
        // Qt carries out a focus move of the step a moment later at most.
        QCoreApplication::processEvents();
        if (!mayReachClose(step))
            QVERIFY2(!reached.contains(form.CloseBtn), qPrintable(where));
    }
}

QTEST_MAIN(TestWindowFocus)
#include "tst_window_focus.moc"
