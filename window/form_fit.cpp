#include "form_fit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bitorama {

bool DesignedFaceInstalled(const QFont& font) {
    // The face found for the font, loaded here a little before its first
    // use; asking the font database instead would enumerate every family.
    return QFontInfo(font).family() == font.family();
}

namespace {

struct Placed {
    QLabel* label;
    QRect designed;
};

// Two texts share a line where their middles are closer than half the
// height of the lower one; the rows of verdicts, 16 pixels apart in boxes
// 20 high, are separate lines.
bool onOneLine(const Placed& a, const Placed& b) {
    return a.label->parentWidget() == b.label->parentWidget() &&
           2 * std::abs(a.designed.center().y() - b.designed.center().y()) <
               std::min(a.designed.height(), b.designed.height());
}

// The space kept after a text that has grown or moved and before one that
// follows it on its line: the designed space, but at least a narrow space
// (a grown text ends where its last glyph does) and no more than a small
// gap, so that a text far along the line keeps its place.
int keptGap(const Placed& before, const Placed& after) {
    constexpr int NarrowGap = 4;
    constexpr int SmallGap = 8;
    return std::clamp(after.designed.left() - before.designed.right() - 1, NarrowGap, SmallGap);
}

bool follows(const Placed& before, const Placed& after) {
    return onOneLine(before, after) && after.designed.left() >= before.designed.right();
}

QSize textSize(const QLabel* label) {
    const QFontMetricsF metrics(label->font());
    return {qCeil(std::max(metrics.horizontalAdvance(label->text()),
                           metrics.boundingRect(label->text()).right())),
            qCeil(metrics.ascent()) + qCeil(metrics.descent())};
}

} // namespace

void GrowStaticTexts(const QList<QLabel*>& staticTexts, const QList<QLabel*>& followers) {
    QList<std::pair<QLabel*, QSize>> grown;
    for (QLabel* label : staticTexts) {
        if (DesignedFaceInstalled(label->font()))
            continue;
        const QSize size = label->size().expandedTo(textSize(label));
        if (size != label->size())
            grown.append({label, size});
    }
    if (grown.isEmpty())
        return;

    QList<Placed> line;
    for (const QList<QLabel*>* labels : {&staticTexts, &followers}) {
        for (QLabel* label : *labels) {
            const auto known = std::find_if(line.cbegin(), line.cend(),
                                            [label](const Placed& p) { return p.label == label; });
            if (known == line.cend())
                line.append({label, label->geometry()});
        }
    }
    for (const auto& [label, size] : grown)
        label->resize(size);
    std::sort(line.begin(), line.end(), [](const Placed& a, const Placed& b) {
        return a.designed.left() < b.designed.left();
    });

    // Rightwards: a text that has grown or moved and runs into the next one
    // on its line pushes it on.
    // std::vector rather than QList<bool>(n, value): g++ 14 follows that
    // constructor's fill into a bogus -Wstringop-overflow report.
    std::vector<bool> moved(static_cast<std::size_t>(line.size()), false);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool hasGrown = std::any_of(grown.cbegin(), grown.cend(),
                                          [&](const auto& g) { return g.first == line[i].label; });
        if (!hasGrown && !moved[i])
            continue;
        for (qsizetype j = i + 1; j < line.size(); ++j) {
            if (!follows(line[i], line[j]))
                continue;
            const int start = line[i].label->geometry().right() + 1 + keptGap(line[i], line[j]);
            if (start > line[j].label->x()) {
                line[j].label->move(start, line[j].label->y());
                moved[j] = true;
            }
        }
    }
    // Leftwards: a text past its parent's inner edge moves back inside, and
    // pushes what precedes it on its line back with it.
    std::vector<bool> movedLeft(static_cast<std::size_t>(line.size()), false);
    for (qsizetype j = line.size() - 1; j >= 0; --j) {
        QLabel* label = line[j].label;
        const int edge = label->parentWidget()->width() - 3; // inside the frame's edge
        if (label->geometry().right() > edge) {
            label->move(std::max(0, edge + 1 - label->width()), label->y());
            movedLeft[j] = true;
        }
        if (!movedLeft[j])
            continue;
        for (qsizetype i = j - 1; i >= 0; --i) {
            if (!follows(line[i], line[j]))
                continue;
            const int end = label->x() - keptGap(line[i], line[j]);
            QLabel* before = line[i].label;
            if (before->geometry().right() + 1 > end) {
                before->move(std::max(0, end - before->width()), before->y());
                movedLeft[i] = true;
            }
        }
    }
}

} // namespace bitorama
