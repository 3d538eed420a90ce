#include "register/group_words.h"

#include <cstddef>
#include <string>
#include <utility>

namespace bitorama {

std::vector<std::string> GroupPhrasePieces(std::string_view t) {
    const std::size_t digits = t.size();
    const std::size_t groups = digits == 0 ? 1 : (digits + 2) / 3;
    const std::size_t leadLength = digits - 3 * (groups - 1);

    // Each group's digits followed by its name; the leading group keeps its
    // length, the lower ones are three digits wide, zeros included.
    std::vector<std::string> pieces;
    pieces.reserve(groups);
    for (std::size_t i = groups; i-- > 0;) {
        std::string piece(i + 1 == groups ? t.substr(0, leadLength)
                                          : t.substr(digits - 3 * (i + 1), 3));
        if (i != 0) {
            piece += ' ';
            piece += GroupNames[i];
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void RefreshGroupDisplay(Display& display, std::string_view t) {
    const std::size_t digits = t.size();
    const std::size_t groups = digits == 0 ? 1 : (digits + 2) / 3;
    const std::size_t leadLength = digits - 3 * (groups - 1);

    // Panels from the units upwards; the leading group keeps its length (and so
    // never a leading zero), the lower ones are always three digits wide.
    for (std::size_t i = 0; i < TriadPanels.size(); ++i) {
        std::string& panel = display.StatusBar1[static_cast<std::size_t>(TriadPanels[i])];
        if (i + 1 < groups) {
            panel = t.substr(digits - 3 * (i + 1), 3);
        } else if (i + 1 == groups) {
            panel = t.substr(0, leadLength);
        } else {
            // A shorter value leaves nothing stale in the higher panels.
            panel = "0";
        }
    }

    const std::vector<std::string> pieces = GroupPhrasePieces(t);
    std::string phrase = pieces.front();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        phrase += ' ';
        phrase += pieces[i];
    }
    display.WordLabel = phrase;
}

std::string ShownGroupPhrase(std::string_view phrase) {
    constexpr std::string_view NoBreakSpace = "\u00a0";
    std::string shown;
    shown.reserve(phrase.size() + 8);
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // A space after digits comes before a group's name.
        const bool afterDigits =
            i > 0 && phrase[i - 1] >= '0' && phrase[i - 1] <= '9' && phrase[i] == ' ';
        if (afterDigits)
            shown += NoBreakSpace;
        else
            shown += phrase[i];
    }
    return shown;
}

} // namespace bitorama
