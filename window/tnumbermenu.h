#pragma once
// The context menu of the number displays: the total copied in each of the
// forms the window shows it, and a number pasted in. It only asks; the
// window knows the texts and loads the pasted number.

#include <QMenu>

enum class NumberForm {
    Grouped,    // as SumValueLabel shows it: "9.223.372.036.854.775.807"
    Digits,     // the plain digits, without dots
    Hex,        // as HEXEdit shows it, after "0x": "0x7FFFFFFFFFFFFFFF"
    Word,       // as WordLabel shows it: "9 Trillionen 223 Billiarden ..."
    SpelledOut, // the whole number word: "neun Trillionen ..."
};

class TNumberMenu : public QMenu {
    Q_OBJECT

public:
    explicit TNumberMenu(QWidget* parent);

signals:
    void copyRequested(NumberForm form);
    void pasteRequested();
};
