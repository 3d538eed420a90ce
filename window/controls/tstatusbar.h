#pragma once
// A status bar of fixed-width text panels, side by side from the left, with
// a size grip at its right end. The last panel always takes whatever width
// is left, so it grows and shrinks with the bar. When the window's client
// area scrolls sideways, the panels scroll with it while the bar itself
// stays along the window's bottom edge.

#include <QList>
#include <QRect>
#include <QStringList>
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

    // Panels at these rectangles in the bar, on as many lines as they take;
    // the last panel still takes the rest of the bar's width. An empty list
    // puts the panels side by side on one line, in their widths.
    void setPanelRects(const QList<QRect>& rects);

    // Shows the panels from `offset` pixels on, as the client area above.
    void setScrollOffset(int offset);
    int scrollOffset() const { return Offset_; }

    // Makes the bar's font small enough for each panel to show the longest
    // text it will carry (one per panel) whole, between its frame and
    // indent.
    void fitFontToTexts(const QStringList& longestTexts);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<int> Widths_;
    QList<QRect> Rects_;
    QList<QLabel*> Panels_;
    QSizeGrip* Grip_;
    int Offset_ = 0;

    void placePanels();
    void placeLine();
};
