#pragma once
// The generated bit row: 63 columns inside GroupBox1, position 0 on the
// right, laid out as the form description's BitColumns give them. Each
// column is, from top to bottom, the position's indicator, its bit button, a
// red "2" and the position raised beside it.
//
// As built, the row lies at the group box's origin, so every column keeps
// the coordinates it has in the group box's client area; it covers only the
// band the columns occupy. Placed anew for another arrangement of the form,
// it starts at its highest column, below the controls above it. The buttons are widgets of their
// own; the row paints the 63 indicators and the 126 power labels ("2" and its exponent) itself.
// Each indicator is an object of its own (TBitShape), and each label is
// reported to assistive technology as a label of its own, children of the
// row (accessibility.h). The row owns what belongs to the columns alone:
// their creation order (63 indicators, then 63 buttons). What a position
// shows and what a key does on it are the window's session's to decide: the
// row reports clicks and takes the fill and the names to show.

#include "form/arrangement.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class QButtonGroup;
class QPushButton;
class TBitShape;

class TBitRow : public QWidget {
    Q_OBJECT

public:
    static constexpr int Count = 63;
    // The painted labels: the bases of positions 0 ... 62, then their exponents.
    static constexpr int PowerLabelCount = 2 * Count;

    // base and exponent are the faces of the "2" and of the raised position.
    TBitRow(const QFont& base, const QFont& exponent, QWidget* parent);

    TBitShape* shape(int position) const;
    QPushButton* button(int position) const;

    // A painted label: its text and its rectangle in the row, which is
    // exactly as large as the text. Index as PowerLabelCount says.
    QString powerLabelText(int index) const;
    QRect powerLabelRect(int index) const;
    const QFont& powerLabelFont(int index) const;

    // Places the columns anew, as an arrangement of the form gives them (in
    // GroupBox1's client area), with the faces of the buttons' captions and
    // of the power labels and the labels' colour. The row then covers just
    // the band of its columns, from the highest to the lowest.
    void placeColumns(const std::array<bitorama::PlacedBit, Count>& columns, const QFont& button,
                      const QFont& base, const QFont& exponent, const QColor& labelColour);

    // Fills the position's indicator and names the indicator and the
    // button for assistive technology.
    void showState(int position, const QColor& fill, const QString& buttonName,
                   const QString& shapeName);

    // Marks the position as changed by the last step of the learning aids,
    // or takes the mark away: a black frame around its button, seen in any
    // colours and without telling colours apart.
    void setChanged(int position, bool changed);
    bool changed(int position) const { return Changed_[static_cast<std::size_t>(position)]; }
    // The frame of a changed position, in the row's coordinates.
    QRect changeMarkRect(int position) const;

signals:
    // The bit button of this position was clicked.
    void bitClicked(int position);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* Buttons_;
    std::array<TBitShape*, Count> Shapes_{};
    QFont BaseFont_;
    QFont ExponentFont_;
    QColor LabelColour_;
    std::array<QRect, PowerLabelCount> PowerLabels_{};
    std::array<bool, Count> Changed_{};
};
