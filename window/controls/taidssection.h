#pragma once
// The learning aids' section, "Lernhilfen": the four step buttons, the
// sentence that says what the last step did, and the two number words in
// parts, each part a button of its own that marks its digits when the
// pointer is on it, when it has the focus or when it is clicked or tapped.
// What it shows comes from the session's View (view.h: AidsView); what the
// user does in it is reported by the controls' names, and the session
// decides. The controls flow from the left and wrap at the section's
// width; the section asks for the height the largest number's words and
// the longest sentence need at a width, so that it keeps its size while
// the number changes.

#include "tgroupbox.h"

#include "session/view.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;

class TAidsSection : public TGroupBox {
    Q_OBJECT

public:
    explicit TAidsSection(QWidget* parent);

    // Shows the aids of the View: captions, names and descriptions of the
    // buttons, the sentence, the parts (as many as the words have).
    void showAids(const bitorama::AidsView& aids);

    // The height the section takes at `width`: enough for the words of any
    // number and the longest sentence, and for what it shows now.
    int heightForWidth(int width) const override;

    QLabel* sentence() const { return Sentence_; }
    QPushButton* stepButton(int index) const { return Steps_[static_cast<std::size_t>(index)]; }
    // The focusable controls in the order of the View: the step buttons,
    // then the parts of the group words, then those of the spelled-out word.
    std::vector<QWidget*> controls() const;

signals:
    // A step button or a part was clicked (its name).
    void pressed(const QString& name);
    // The pointer came onto a part (its name) or left it (empty).
    void pointed(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        std::vector<QPushButton*>* Buttons;
        std::size_t Shown;
    };
    QPushButton* makeButton();
    void showParts(std::vector<QPushButton*>& pool, const std::vector<bitorama::PartView>& parts);
    // Lays the controls out at `width` (placing them where `place` is set)
    // and returns the height they take. The sizes of the sentence and of
    // the parts' captions may be given for measuring another number.
    int layOut(int width, bool place) const;
    int reservedHeight(int width) const;

    std::vector<QPushButton*> Steps_;
    QLabel* Sentence_;
    std::vector<QPushButton*> GroupParts_;
    std::vector<QPushButton*> SpelledParts_;
    std::size_t GroupShown_ = 0;
    std::size_t SpelledShown_ = 0;
    // The height last reserved, for this width and face.
    mutable int ReservedWidth_ = -1;
    mutable QString ReservedFace_;
    mutable int Reserved_ = 0;
};
