/*
 * Draws the changed and pointed-at marks of a QLabel or QLineEdit from a separate overlay widget.
 * Marks are bit masks in which bit 0 is the rightmost character; isMarked maps a left-based index
 * to its bit, and runs groups neighbouring marked characters. charactersRect finds a run by
 * measuring text prefixes from the line start that textLine rebuilds from the control's layout.
 * follow keeps the overlay Reach pixels larger than the control on each side, and the event filter
 * calls it whenever the control moves, resizes, shows, hides or changes font.
 */
#include "ttextmarks.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>
#include <vector>

namespace {

// Room round the control for the marks below and beside its text.
constexpr int Reach = 4;

// For "1.024" (length 5), index 3 is 1 from the right and reads bit 1; an index past the end, or
// more than 31 from the right, is never marked.
bool isMarked(std::uint32_t marks, int index, int length) {
    const int fromRight = length - 1 - index;
    return fromRight >= 0 && fromRight < 32 && (marks >> fromRight & 1U) != 0;
}

// The runs of marked characters, counted from the left, both ends included.
std::vector<std::pair<int, int>> runs(std::uint32_t marks, int length) {
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i < length; ++i) {
        if (!isMarked(marks, i, length))
            continue;
        // Marks 0b11 on "1.024" mark indexes 3 and 4, which join into the single run (3, 4).
        if (!found.empty() && found.back().second == i - 1)
            found.back().second = i;
        else
            found.emplace_back(i, i);
    }
    return found;
}

} // namespace

// Parented to the control's parent, so it is a sibling that shares the control's coordinate
// system.
TTextMarks::TTextMarks(QWidget* marked) : QWidget(marked->parentWidget()), Marked_(marked) {
    setObjectName(marked->objectName() + QStringLiteral("Marks"));
    // Clicks pass through to the control beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    marked->installEventFilter(this);
    follow();
}

void TTextMarks::setMarks(std::uint32_t changed, std::uint32_t pointed) {
    // Unchanged marks cause neither re-placing nor a repaint.
    if (changed == Changed_ && pointed == Pointed_)
        return;
    Changed_ = changed;
    Pointed_ = pointed;
    follow();
    update();
}

QString TTextMarks::text() const {
    if (const auto* label = qobject_cast<const QLabel*>(Marked_))
        return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(Marked_))
        return edit->text();
    return {};
}

QString TTextMarks::bracketed(std::uint32_t marks) const {
    const QString shown = text();
    if (marks == 0)
        return {};
    QString out;
    bool open = false;
    for (int i = 0; i < shown.size(); ++i) {
        const bool marked = isMarked(marks, i, static_cast<int>(shown.size()));
        // A bracket is written at each switch between marked and unmarked, so 0b11 on "1.024"
        // gives "1.0[24"; the closing bracket of a run that reaches the end is added on return.
        if (marked != open)
            out += marked ? u'[' : u']';
        open = marked;
        out += shown[i];
    }
    return open ? out + u']' : out;
}

// As QLabel and QLineEdit lay out a left-aligned line of text.
QRect TTextMarks::textLine() const {
    const QFontMetrics metrics(Marked_->font());
    if (const auto* label = qobject_cast<const QLabel*>(Marked_)) {
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        int indent = label->indent();
        // A negative indent on a framed label stands for half the width of an 'x'; otherwise a
        // negative indent counts as none.
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(u'x') / 2;
        room.setLeft(room.left() + std::max(indent, 0));
        // Only AlignVCenter centres the line; any other alignment places it at the top of the
        // room.
        const int top = label->alignment().testFlag(Qt::AlignVCenter)
                            ? room.top() + (room.height() - metrics.height()) / 2
                            : room.top();
        return {room.left(), top, room.width(), metrics.height()};
    }
    // Anything that is not a QLabel is taken to be a QLineEdit, as the constructor requires.
    const auto* edit = static_cast<const QLineEdit*>(Marked_);
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    constexpr int HorizontalMargin = 2; // Qt's line edit keeps it beside its text
    constexpr int VerticalMargin = 1;
    room.adjust(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
    // The +1 rounds the centring gap up: room 20 px high and font 15 px high gives a top gap of 3,
    // not 2.
    const int top = room.top() + (room.height() - metrics.height() + 1) / 2;
    return {room.left(), top, room.width(), metrics.height()};
}

QRect TTextMarks::charactersRect(int first, int last) const {
    const QString shown = text();
    const QFontMetrics metrics(Marked_->font());
    const QRect line = textLine();
    const int left = line.left() + metrics.horizontalAdvance(shown.left(first));
    // The run's width comes from measuring prefixes, so kerning between characters is counted: run
    // (3, 4) on "1.024" spans from the width of "1.0" to the width of "1.024".
    const int right = line.left() + metrics.horizontalAdvance(shown.left(last + 1));
    // QRect's right edge is inclusive, hence right - 1; the translation moves from the control's
    // coordinates into the overlay's, normally by Reach in each direction.
    return QRect(QPoint(left, line.top()), QPoint(right - 1, line.bottom()))
        .translated(Marked_->pos() - pos());
}

void TTextMarks::follow() {
    setGeometry(Marked_->geometry().adjusted(-Reach, -Reach, Reach, Reach));
    // The overlay shows only while some mark is set and the control itself is visible.
    const bool shown = (Changed_ != 0 || Pointed_ != 0) && Marked_->isVisible();
    if (shown)
        raise();
    // setVisible is called only when the state differs.
    if (isHidden() == shown)
        setVisible(shown);
}

bool TTextMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Marked_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FontChange:
            follow();
            update();
            break;
        default:
            break;
        }
    }
    // Events are only watched, never consumed.
    return QWidget::eventFilter(watched, event);
}

void TTextMarks::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int length = static_cast<int>(text().size());
    const int ascent = QFontMetrics(Marked_->font()).ascent();
    painter.setBrush(Qt::NoBrush);
    // Changed: a bar of 3 pixels under the characters, just below the
    // baseline, inside the line of text.
    for (const auto& [first, last] : runs(Changed_, length)) {
        const QRect chars = charactersRect(first, last);
        // The bar starts one pixel below the baseline row (top plus ascent) and is 3 pixels high.
        painter.fillRect(QRect(chars.left(), chars.top() + ascent + 1, chars.width(), 3),
                         Qt::black);
    }
    // Pointed at: a frame of 2 pixels round the characters.
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const auto& [first, last] : runs(Pointed_, length)) {
        // The frame reaches 2 px beyond the characters at the sides and 1 px above and below, into
        // the Reach margin.
        const QRect chars = charactersRect(first, last).adjusted(-2, -1, 2, 1);
        painter.drawRect(QRectF(chars).adjusted(0, 0, 1, 1));
    }
}
