// Rendering the Display onto the widgets: only what changed since the last
// rendering is set.

#include "tform1.h"

#include "form_qt.h"
#include "tbitrow.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include "divisibility/test_runs.h"
#include "register/group_words.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// A label that wraps keeps the rectangle its arrangement gives it.
void fitToText(QLabel* label) {
    if (label->wordWrap())
        return;
    label->resize(bitorama::TextExtent(label->font(), label->text()));
}

void setFittedText(QLabel* label, const QString& text) {
    label->setText(text);
    fitToText(label);
}

} // namespace

void TForm1::render(bool everything) {
    const bitorama::Display& d = Display_;
    const bitorama::Display& shown = Shown_;
    const auto changed = [&](auto member) { return everything || d.*member != shown.*member; };
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };

    if (changed(&bitorama::Display::PotenzLabel))
        setFittedText(PotenzLabel, text(d.PotenzLabel));
    if (changed(&bitorama::Display::SumValueLabel))
        setFittedText(SumValueLabel, text(d.SumValueLabel));
    if (changed(&bitorama::Display::WordLabel)) {
        // Shown with each group held together, so that it wraps only
        // between groups.
        setFittedText(WordLabel, text(bitorama::ShownGroupPhrase(d.WordLabel)));
    }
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
    // A screen reader hears the verdicts once, as one sentence, after a run.
    // Qt 6.8 announces it; before, it is the description of "Wiederholen",
    // where the focus goes after every run and which only a run enables.
    if (changed(&bitorama::Display::VerdictVisible)) {
        const QString outcome = text(bitorama::RunOutcomeText(d));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (!outcome.isEmpty()) {
            QAccessibleAnnouncementEvent announcement(this, outcome);
            QAccessible::updateAccessibility(&announcement);
        }
#else
        RetryBtn->setAccessibleDescription(outcome);
#endif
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
