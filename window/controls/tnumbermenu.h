#pragma once
// The context menu of the number displays: one entry for each row of the
// program's number menu (session/rules.h), in its order, with its caption
// and the window's key for it shown beside it. It only reports the row
// chosen; the window's session decides what the row does.

#include <QMenu>

#include <vector>

class TNumberMenu : public QMenu {
    Q_OBJECT

public:
    explicit TNumberMenu(QWidget* parent);

    // The entry of a row of NumberMenuRows(); nullptr outside them.
    QAction* entry(int row) const;
    // The row of the active entry; -1 while none is active.
    int activeRow() const;

signals:
    void rowChosen(int row);
    void rowPointed(int row);

private:
    std::vector<QAction*> Entries_;
};
