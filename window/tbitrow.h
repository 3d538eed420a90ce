#pragma once
// The generated bit row: 63 columns inside GroupBox1, position 0 on the
// right. Each column is, from top to bottom, the position's indicator, its
// bit button, a red "2" and the position raised beside it.
//
// The row lies at the group box's origin, so every column keeps the
// coordinates it has in the group box's client area; it paints nothing of
// its own and covers only the band the columns occupy. It owns what belongs
// to the columns alone: their creation order (each row of 63 complete
// before the next, so that the buttons' tab order runs from 0 to 62), the
// keys along the row, and the names a screen reader announces for a
// position. What a position shows is the window's to decide: the row reports
// clicks and takes the fill to show.

#include <QWidget>

#include <array>

class QButtonGroup;
class QKeyEvent;
class QPushButton;
class TBitShape;

class TBitRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int Count = 63;

    // base and exponent are the faces of the "2" and of the raised position.
    TBitRow(const QFont& base, const QFont& exponent, QWidget* parent);

    TBitShape* shape(int position) const;
    QPushButton* button(int position) const;

    // Fills the position's indicator and names its state for assistive
    // technology.
    void showState(int position, const QColor& fill, bool set);

signals:
    // The bit button of this position was clicked.
    void bitClicked(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool moveAlong(int position, const QKeyEvent& key);

    QButtonGroup* Buttons_;
    std::array<TBitShape*, Count> Shapes_{};
};
