#pragma once
// The context menu of the number displays: the total copied in each of the
// forms the window shows it, and a number pasted in. It only asks; the
// window knows the texts and loads the pasted number.

#include "number_form.h"

#include <QMenu>

class TNumberMenu : public QMenu {
    Q_OBJECT

public:
    explicit TNumberMenu(QWidget* parent);

signals:
    void copyRequested(NumberForm form);
    void pasteRequested();
};
