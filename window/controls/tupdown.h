#pragma once
// An up-down control: two stacked arrow buttons without a field of their
// own. It enforces no range: a click on an arrow only reports its step (+1
// up, -1 down); whoever owns the position decides whether it moves and shows
// the result with setPosition(). The range it is given is only reported to
// assistive technology, which sees the control as a spin box. It never takes
// the keyboard focus.

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent);

    QToolButton* upButton() const { return Up_; }
    QToolButton* downButton() const { return Down_; }

    int position() const { return Position_; }
    void setPosition(int position);

    int minimum() const { return Minimum_; }
    int maximum() const { return Maximum_; }
    void setRange(int minimum, int maximum);

    // How much larger than designed the control stands: the arrows grow
    // with it (1 draws them as the style does).
    void setArrowScale(double scale);

signals:
    void arrowClicked(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* Up_;
    QToolButton* Down_;
    int Position_ = 0;
    int Minimum_ = 0;
    int Maximum_ = 0;
};
