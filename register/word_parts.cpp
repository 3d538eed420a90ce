#include "register/word_parts.h"

#include "register/group_words.h"
#include "register/number_texts.h"
#include "register/number_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace bitorama {

namespace {

struct Groups {
    std::array<unsigned, 7> count{}; // units first
    int digits = 1;
    int top = 0; // the leading group
};

Groups SplitGroups(std::int64_t value) {
    Groups groups;
    groups.digits = static_cast<int>(PlainDecimalText(value).size());
    groups.top = (groups.digits - 1) / 3;
    auto remaining = static_cast<std::uint64_t>(value);
    for (unsigned& count : groups.count) {
        count = static_cast<unsigned>(remaining % 1000);
        remaining /= 1000;
    }
    return groups;
}

std::int64_t PowerOfThousand(int group) {
    std::int64_t power = 1;
    for (int i = 0; i < group; ++i) {
        power *= 1000;
    }
    return power;
}

// Fills places, value and the texts of a part standing for the groups
// lowGroup ... highGroup; the label is the text unless already set.
void Complete(WordPart& part, const Groups& groups, int highGroup, int lowGroup) {
    part.highGroup = highGroup;
    part.lowGroup = lowGroup;
    part.lowPlace = 3 * lowGroup + 1;
    part.highPlace = std::min(3 * highGroup + 3, groups.digits);
    part.value = 0;
    for (int g = highGroup; g >= lowGroup; --g) { // in the word's order
        const unsigned count = groups.count[static_cast<std::size_t>(g)];
        part.value += static_cast<std::int64_t>(count) * PowerOfThousand(g);
        // 13 ... 99 without a zero at the ones: the ones are spoken first
        // ("dreizehn", "dreiundvierzig"); 10, 11, 12 and the round tens are not.
        const unsigned lastTwo = count % 100;
        if (lastTwo >= 13 && lastTwo % 10 != 0) {
            part.onesFirst.push_back(TwoDigitWord(lastTwo) + ": erst " +
                                     PlainDecimalText(lastTwo % 10) + " Einer, dann " +
                                     PlainDecimalText(lastTwo / 10) + " Zehner");
        }
    }
    if (part.label.empty()) {
        part.label = part.text;
    }
    part.accessibleText = part.label + ": " + PlacesText(part.lowPlace, part.highPlace);
}

// A zero group below the leading one, which no word speaks:
// "0 Millionen — wird nicht gesprochen" (the units have no name: "0 — ...").
WordPart Unspoken(const Groups& groups, int group, std::string text) {
    WordPart part;
    part.text = std::move(text);
    part.spoken = false;
    part.label = "0";
    if (group != 0) {
        part.label += ' ';
        part.label += GroupNames[static_cast<std::size_t>(group)];
    }
    part.label += " — wird nicht gesprochen";
    Complete(part, groups, group, group);
    return part;
}

bool IsZeroGroupBelowTop(const Groups& groups, int group) {
    return group < groups.top && groups.count[static_cast<std::size_t>(group)] == 0;
}

} // namespace

std::vector<WordPart> GroupWordParts(std::int64_t value) {
    std::vector<WordPart> parts;
    if (value < 0) {
        return parts;
    }
    const Groups groups = SplitGroups(value);
    const std::vector<std::string> pieces = GroupPhrasePieces(PlainDecimalText(value));
    // Piece k is the group top - k: one group each, zero groups written out.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const int group = groups.top - static_cast<int>(k);
        if (IsZeroGroupBelowTop(groups, group)) {
            parts.push_back(Unspoken(groups, group, pieces[k]));
            continue;
        }
        WordPart& part = parts.emplace_back();
        part.text = pieces[k];
        Complete(part, groups, group, group);
    }
    return parts;
}

std::vector<WordPart> SpelledWordParts(std::int64_t value) {
    std::vector<WordPart> parts;
    if (value < 0) {
        return parts;
    }
    const Groups groups = SplitGroups(value);
    // Walking down the groups, each spoken piece comes where its highest
    // group is; a zero group the word leaves out comes as its own part.
    int next = groups.top;
    const auto addUnspokenDownTo = [&](int group) {
        for (; next > group; --next) {
            if (IsZeroGroupBelowTop(groups, next)) {
                parts.push_back(Unspoken(groups, next, {}));
            }
        }
    };
    for (SpokenPiece& piece : SpokenPieces(value)) {
        addUnspokenDownTo(piece.highGroup);
        WordPart& part = parts.emplace_back();
        part.text = std::move(piece.words);
        Complete(part, groups, piece.highGroup, piece.lowGroup);
        next = piece.lowGroup - 1;
    }
    addUnspokenDownTo(-1);
    return parts;
}

std::string PlacesText(int lowPlace, int highPlace) {
    if (lowPlace == highPlace) {
        return "Stelle " + PlainDecimalText(lowPlace);
    }
    return "Stellen " + PlainDecimalText(lowPlace) +
           (highPlace == lowPlace + 1 ? " und " : " bis ") + PlainDecimalText(highPlace);
}

std::uint32_t GroupedDecimalMarks(int lowPlace, int highPlace) {
    // Place p (1-based) is the (p - 1)-th digit from the right; a dot stands
    // after every third digit from the right.
    const auto fromRight = [](int place) { return (place - 1) + (place - 1) / 3; };
    std::uint32_t marks = 0;
    if (lowPlace < 1 || highPlace < lowPlace || highPlace > 19) {
        return marks;
    }
    for (int j = fromRight(lowPlace); j <= fromRight(highPlace); ++j) {
        marks |= std::uint32_t{1} << j;
    }
    return marks;
}

} // namespace bitorama
