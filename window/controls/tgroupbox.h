#pragma once
// A group box drawn the classic way: an etched frame whose top edge runs
// through the middle of the title, the title written into the frame near
// its left end. Children are placed relative to the box's top-left corner,
// title included, so the frame costs them no space.

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
