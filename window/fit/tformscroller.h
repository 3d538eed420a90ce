#pragma once
// Scroll bars for a form whose client area is smaller than its design, as a
// classic form with automatic scrolling has them. The controls keep their
// designed places inside the content area; scrolling moves the widget that
// holds them. The status bar stays along the window's bottom edge, below the
// horizontal scroll bar, and its panels follow the horizontal scrolling, so
// every panel can be reached too. The wheel scrolls wherever no control
// takes it, and a control that receives the keyboard focus is scrolled into
// view.
//
// The form creates its scroller the first time its client area is smaller
// than the design; a form that keeps its designed size never has one.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;
class TStatusBar;

class TFormScroller : public QObject {
    Q_OBJECT

public:
    // form: the window. content: the widget holding the controls, designed at
    // `origin` inside a content area of `contentSize` above the status bar.
    TFormScroller(QWidget* form, QWidget* content, QPoint origin, QSize contentSize,
                  TStatusBar* statusBar);

    // The content arranged anew: its place and the size of its area.
    void setContent(QPoint origin, QSize contentSize);

    // Places the scroll bars, the content and the status bar for the form's
    // current size; call it whenever that changes.
    void layout();

    // Scrolls as little as possible to bring the widget, a descendant of the
    // content widget, into the visible part.
    void ensureVisible(const QWidget* widget);
    // Brings the widgets into view together, as far as the visible part
    // holds them: the first ones come first, and each further one is
    // brought in with them only where it fits.
    void ensureVisible(const QList<const QWidget*>& widgets);

    QScrollBar* horizontalScrollBar() const { return Horizontal_; }
    QScrollBar* verticalScrollBar() const { return Vertical_; }

    // The visible part of the content area, in the form's coordinates.
    QRect viewport() const { return {QPoint(0, 0), Viewport_}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scrollContent();
    QRect areaOf(const QWidget* widget) const; // in the content area
    void show(QRect area);

    QWidget* Form_;
    QWidget* Content_;
    QPoint Origin_;
    QSize ContentSize_;
    TStatusBar* StatusBar_;
    QScrollBar* Horizontal_;
    QScrollBar* Vertical_;
    QWidget* Corner_; // the square between the two bars
    QSize Viewport_;
};
