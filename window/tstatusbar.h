#pragma once
// A status bar of fixed-width text panels, side by side from the left, with
// a size grip at its right end. The last panel always takes whatever width
// is left, so it grows and shrinks with the bar.

#include <QList>
#include <QWidget>

class QLabel;
class QSizeGrip;

class TStatusBar : public QWidget {
    Q_OBJECT

public:
    // panelWidths: one entry per panel; the last one's width is only its
    // width at design time.
    explicit TStatusBar(const QList<int>& panelWidths, QWidget* parent);

    int panelCount() const { return static_cast<int>(Panels_.size()); }
    QLabel* panel(int index) const { return Panels_.at(index); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    QSizeGrip* sizeGrip() const { return Grip_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> Widths_;
    QList<QLabel*> Panels_;
    QSizeGrip* Grip_;
};
