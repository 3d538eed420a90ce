#pragma once
// An up-down control: two stacked arrow buttons without a field of their
// own. It keeps no range: a click on an arrow only reports its step (+1 up,
// -1 down); whoever owns the position decides whether it moves and shows
// the result with setPosition(). It never takes the keyboard focus.

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent);

    QToolButton* upButton() const { return Up_; }
    QToolButton* downButton() const { return Down_; }

    int position() const { return Position_; }
    void setPosition(int position) { Position_ = position; }

signals:
    void arrowClicked(int step);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* Up_;
    QToolButton* Down_;
    int Position_ = 0;
};
