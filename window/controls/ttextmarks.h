#pragma once
// Marks over the characters of a text a label or an edit shows, drawn by a
// widget of its own that lies over the marked control (a sibling, raised
// above it, taking no mouse event): the characters the last step of the
// learning aids changed are underlined with a thick bar, the digits of the
// part of a number word pointed at are framed. Both are shapes in black,
// seen in any colours and without telling colours apart. The marks count
// characters from the right end of the text, as the session's View gives
// them (view.h: TextMarks).

#include <QWidget>

#include <cstdint>

class TTextMarks : public QWidget {
    Q_OBJECT

public:
    // Lies over `marked`, a QLabel or a QLineEdit, and follows its place,
    // size and visibility. Its object name is the control's with "Marks".
    explicit TTextMarks(QWidget* marked);

    void setMarks(std::uint32_t changed, std::uint32_t pointed);
    std::uint32_t changed() const { return Changed_; }
    std::uint32_t pointed() const { return Pointed_; }

    // The control's text with each run of marked characters in brackets
    // ("1.0[24]"); empty while none is marked.
    QString bracketed(std::uint32_t marks) const;
    // The rectangle of the characters from `first` to `last` (counted from
    // the left, both included) as drawn, in this widget's coordinates.
    QRect charactersRect(int first, int last) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text() const;
    // Where the text starts and where its line lies, in the control's
    // coordinates.
    QRect textLine() const;
    void follow();

    QWidget* Marked_;
    std::uint32_t Changed_ = 0;
    std::uint32_t Pointed_ = 0;
};
