/*
 * Builds the learning-aids section and keeps it in step with the session's View. The constructor
 * makes the step buttons and the sentence label. showAids copies captions, names and descriptions
 * into them and fills pools of part buttons, hiding those it does not need, then lays everything
 * out again. layOut flows the controls from the left and wraps them at the section's width; it
 * either places them or only measures them. heightForWidth measures a hidden probe section that
 * shows the longest words and sentence, so the section's height does not follow the current
 * number. Each click is reported by the button's object name, and pointer movement by the part's
 * name.
 */
#include "taidssection.h"

#include "form_qt.h"

#include "session/aids.h"
#include "session/session.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int Margin = 8;          // inside the frame, left, right and below
constexpr int Spacing = 6;         // between controls, across and down
constexpr int SentenceLeast = 240; // narrower, the sentence takes a line of its own

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

// A part's caption: its label, and below it the note on a number spoken
// ones first ("dreiundvierzig: erst 3 Einer, dann 4 Zehner").
QString captionOf(const bitorama::PartView& part) {
    QString caption = textOf(part.Label);
    for (const std::string& note : part.OnesFirst)
        caption += u'\n' + textOf(note);
    return caption;
}

// What the section shows for the largest words and the longest sentence:
// the number with the longest group words, and halving the largest number.
const bitorama::AidsView& longestAids() {
    // Runs once per process. The sentence is taken after halving the first number, the words from
    // the second number, and the two are joined into a single AidsView.
    static const bitorama::AidsView longest = [] {
        bitorama::Session session;
        session.showAids(true);
        session.loadText("9223372036854775807");
        session.step(bitorama::NumberStep::Halve);
        const std::string sentence = session.view().Aids.Sentence;
        session.loadText("7777777777777777777");
        bitorama::AidsView aids = session.view().Aids;
        aids.Sentence = sentence;
        return aids;
    }();
    return longest;
}

} // namespace

TAidsSection::TAidsSection(QWidget* parent)
    : TGroupBox(bitorama::TextOf(bitorama::AidsTitle), parent), Sentence_(new QLabel(this)) {
    setObjectName(QStringLiteral("AidsSection"));
    // One button for each StepButtons entry, in that order. stepButton(index) and the index
    // pairing in showAids rely on this order.
    for (const bitorama::StepButton& step : bitorama::StepButtons()) {
        QPushButton* button = makeButton();
        button->setObjectName(bitorama::TextOf(step.Name));
        button->setText(bitorama::TextOf(bitorama::StepCaption(step.Step)));
        Steps_.push_back(button);
    }
    Sentence_->setObjectName(QStringLiteral("AidsSentence"));
    Sentence_->setTextFormat(Qt::PlainText);
    Sentence_->setWordWrap(true);
    Sentence_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

QPushButton* TAidsSection::makeButton() {
    auto* button = new QPushButton(this);
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->installEventFilter(this);
    // The lambda reads the name when the click happens. showParts renames pooled part buttons, so
    // a reused button reports its current part.
    connect(button, &QPushButton::clicked, this,
            [this, button] { emit pressed(button->objectName()); });
    return button;
}

void TAidsSection::showAids(const bitorama::AidsView& aids) {
    // View buttons and step buttons are paired by index; extra entries on either side are ignored.
    for (std::size_t i = 0; i < aids.Buttons.size() && i < Steps_.size(); ++i) {
        const bitorama::ControlView& view = aids.Buttons[i];
        QPushButton* button = Steps_[i];
        // When the View gives no Text, the caption set in the constructor stays.
        if (view.Text && button->text() != textOf(*view.Text))
            button->setText(textOf(*view.Text));
        button->setAccessibleName(textOf(view.AccessibleName));
        button->setToolTip(textOf(view.Description));
        button->setAccessibleDescription(textOf(view.Description));
    }
    if (Sentence_->text() != textOf(aids.Sentence)) {
        Sentence_->setText(textOf(aids.Sentence));
        // Named by its text again, whatever was told by its name last.
        if (!Sentence_->accessibleName().isEmpty())
            Sentence_->setAccessibleName(QString());
    }
    // Only the first GroupShown_ and SpelledShown_ buttons of each pool are laid out and listed by
    // controls(). Buttons past those counts stay hidden.
    const std::size_t groups = aids.GroupParts.size();
    const std::size_t spelled = aids.SpelledParts.size();
    showParts(GroupParts_, aids.GroupParts);
    showParts(SpelledParts_, aids.SpelledParts);
    GroupShown_ = groups;
    SpelledShown_ = spelled;
    layOut(width(), true);
}

void TAidsSection::showParts(std::vector<QPushButton*>& pool,
                             const std::vector<bitorama::PartView>& parts) {
    // The pool only grows. For example, showing 5 parts and then 3 keeps 5 buttons and hides the
    // last 2 for later reuse.
    while (pool.size() < parts.size())
        pool.push_back(makeButton());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        QPushButton* button = pool[i];
        if (i >= parts.size()) {
            if (!button->isHidden())
                button->hide();
            continue;
        }
        const bitorama::PartView& part = parts[i];
        button->setObjectName(textOf(part.Name));
        const QString caption = captionOf(part);
        if (button->text() != caption)
            button->setText(caption);
        button->setAccessibleName(textOf(part.AccessibleName));
        button->setAccessibleDescription(textOf(part.Description));
        button->setToolTip(textOf(part.Description));
        // The part whose digits are marked is underlined: a shape, not a colour.
        if (button->font().underline() != part.Pointed) {
            // A font with only the underline resolved takes everything else from the section when
            // set. QFont() drops the underline and inherits the whole font.
            QFont underlined; // only the underline set: the rest is the section's
            underlined.setUnderline(true);
            button->setFont(part.Pointed ? underlined : QFont());
        }
        if (button->isHidden())
            button->show();
    }
}

std::vector<QWidget*> TAidsSection::controls() const {
    std::vector<QWidget*> all(Steps_.begin(), Steps_.end());
    // Only the shown part of each pool is listed, so hidden pooled buttons never get focus order.
    all.insert(all.end(), GroupParts_.begin(),
               GroupParts_.begin() + static_cast<std::ptrdiff_t>(GroupShown_));
    all.insert(all.end(), SpelledParts_.begin(),
               SpelledParts_.begin() + static_cast<std::ptrdiff_t>(SpelledShown_));
    return all;
}

int TAidsSection::layOut(int width, bool place) const {
    // The first row starts one text line plus Spacing down, below the group box's title.
    const int top = fontMetrics().height() + Spacing;
    const int right = width - Margin;
    int x = Margin;
    int y = top;
    int line = 0; // the height of the line being filled
    // A control wraps only if it is not already first on its line. A control wider than the line
    // still gets placed, on a line of its own.
    const auto put = [&](QWidget* widget, QSize size) {
        if (x > Margin && x + size.width() > right) {
            x = Margin;
            y += line + Spacing;
            line = 0;
        }
        if (place)
            widget->setGeometry(x, y, size.width(), size.height());
        x += size.width() + Spacing;
        line = std::max(line, size.height());
    };
    // Does nothing on an empty line, so calls in a row never add blank lines.
    const auto newLine = [&] {
        if (x == Margin)
            return;
        x = Margin;
        y += line + Spacing;
        line = 0;
    };

    // Each step button is at least six '0' digits of the section's font wide.
    for (QPushButton* step : Steps_)
        put(step, step->sizeHint().expandedTo(QSize(fontMetrics().horizontalAdvance(u'0') * 6, 0)));
    // The sentence takes the rest of the buttons' line, or a line of its own.
    int sentenceWidth = right - x;
    if (sentenceWidth < SentenceLeast)
        newLine();
    sentenceWidth = right - x;
    // Even an empty sentence keeps one text line of height.
    const int sentenceHeight =
        std::max(Sentence_->heightForWidth(sentenceWidth), fontMetrics().height());
    if (place)
        Sentence_->setGeometry(x, y, sentenceWidth, std::max(line, sentenceHeight));
    line = std::max(line, sentenceHeight);
    newLine();

    for (std::size_t i = 0; i < GroupShown_; ++i)
        put(GroupParts_[i], GroupParts_[i]->sizeHint());
    newLine();
    for (std::size_t i = 0; i < SpelledShown_; ++i)
        put(SpelledParts_[i], SpelledParts_[i]->sizeHint());
    newLine();
    // The last newLine added a Spacing past the last line; that is swapped for the bottom Margin.
    return y - Spacing + Margin;
}

// Measured on buttons of the section's face that are never shown.
int TAidsSection::reservedHeight(int width) const {
    // The cache is keyed by width and font key. Both are stored in mutable fields so this const
    // method can refresh them.
    if (width == ReservedWidth_ && font().key() == ReservedFace_)
        return Reserved_;
    // A parentless, never-shown section of the same font. It is resized first because showAids
    // lays itself out at width().
    TAidsSection probe(nullptr);
    probe.setFont(font());
    probe.resize(width, 0);
    probe.showAids(longestAids());
    ReservedWidth_ = width;
    ReservedFace_ = font().key();
    Reserved_ = probe.layOut(width, false);
    return Reserved_;
}

int TAidsSection::heightForWidth(int width) const {
    // The reserve keeps the section from shrinking for short words; the live layout wins if the
    // current content needs more.
    return std::max(reservedHeight(width), layOut(width, false));
}

void TAidsSection::resizeEvent(QResizeEvent* event) {
    TGroupBox::resizeEvent(event);
    layOut(width(), true);
}

void TAidsSection::changeEvent(QEvent* event) {
    TGroupBox::changeEvent(event);
    // Font changes alter sizeHint and the title height, so the layout is redone.
    if (event->type() == QEvent::FontChange)
        layOut(width(), true);
}

bool TAidsSection::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool enter = type == QEvent::Enter || type == QEvent::HoverEnter;
    if (enter || type == QEvent::Leave || type == QEvent::HoverLeave) {
        auto* button = qobject_cast<QPushButton*>(watched);
        // Step buttons are filtered too (makeButton installs the filter on all), but only parts
        // emit pointed; leaving emits an empty name.
        const bool step = std::find(Steps_.begin(), Steps_.end(), button) != Steps_.end();
        if (button != nullptr && !step)
            emit pointed(enter ? button->objectName() : QString());
    }
    // The base result is returned, so the buttons still receive their enter and leave events.
    return TGroupBox::eventFilter(watched, event);
}
