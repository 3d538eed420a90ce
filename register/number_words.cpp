#include "register/number_words.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace bitorama {

namespace {

// "ein", not "eins": the form inside a compound; a final one gets its "s"
// from AppendFinalOne.
constexpr std::array<std::string_view, 10> Units = {"",     "ein",   "zwei",   "drei", "vier",
                                                    "fünf", "sechs", "sieben", "acht", "neun"};
constexpr std::array<std::string_view, 10> Teens = {"zehn",     "elf",      "zwölf",    "dreizehn",
                                                    "vierzehn", "fünfzehn", "sechzehn", "siebzehn",
                                                    "achtzehn", "neunzehn"};
constexpr std::array<std::string_view, 10> Tens = {
    "", "", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

struct GroupName {
    std::string_view singular;
    std::string_view plural;
};

// The groups from 10^6 up, lowest first: group i + 2 counts 10^(3 (i + 2)).
constexpr std::array<GroupName, 5> GroupNames = {{{"Million", "Millionen"},
                                                  {"Milliarde", "Milliarden"},
                                                  {"Billion", "Billionen"},
                                                  {"Billiarde", "Billiarden"},
                                                  {"Trillion", "Trillionen"}}};

// 1 ... 999 as one compound, with "ein" where the ones digit is a lone one.
void AppendBelowThousand(std::string& out, unsigned n) {
    const unsigned hundreds = n / 100;
    const unsigned rest = n % 100;
    if (hundreds != 0) {
        out += Units[hundreds];
        out += "hundert";
    }
    if (rest >= 10 && rest < 20) {
        out += Teens[rest - 10];
    } else {
        const unsigned ones = rest % 10;
        const unsigned tens = rest / 10;
        out += Units[ones];
        if (tens != 0) {
            if (ones != 0) {
                out += "und";
            }
            out += Tens[tens];
        }
    }
}

// A number word that ends in a lone one says "eins": "einhunderteins".
void AppendFinalOne(std::string& out, unsigned lastGroup) {
    if (lastGroup % 100 == 1) {
        out += 's';
    }
}

// 1 ... 999999 as one compound: "einhunderteintausendeins".
void AppendBelowMillion(std::string& out, unsigned n) {
    const unsigned thousands = n / 1000;
    const unsigned rest = n % 1000;
    if (thousands != 0) {
        AppendBelowThousand(out, thousands);
        out += "tausend";
    }
    if (rest != 0) {
        AppendBelowThousand(out, rest);
        AppendFinalOne(out, rest);
    }
}

// Calls piece(highGroup, lowGroup, write) for every separately written piece
// of the word, highest first, where write(out) appends the piece's words.
// The one walk both the whole word and its pieces take, so they never differ.
template <typename Piece> void ForEachSpokenPiece(std::int64_t value, Piece&& piece) {
    if (value < 0) {
        return;
    }
    if (value == 0) {
        piece(0, 0, [](std::string& out) { out += "null"; });
        return;
    }
    auto remaining = static_cast<std::uint64_t>(value);

    // Groups of three digits, units first; 2^63 - 1 has seven.
    std::array<unsigned, 7> groups{};
    for (unsigned& group : groups) {
        group = static_cast<unsigned>(remaining % 1000);
        remaining /= 1000;
    }

    for (std::size_t i = groups.size() - 1; i >= 2; --i) {
        const unsigned count = groups[i];
        if (count == 0) {
            continue;
        }
        const GroupName& name = GroupNames[i - 2];
        const int group = static_cast<int>(i);
        piece(group, group, [&](std::string& out) {
            if (count == 1) {
                out += "eine ";
                out += name.singular;
            } else {
                AppendBelowThousand(out, count);
                AppendFinalOne(out, count);
                out += ' ';
                out += name.plural;
            }
        });
    }
    // Below a million the word is one compound; it stands for the thousands
    // and the units that are not zero.
    const unsigned belowMillion = groups[1] * 1000 + groups[0];
    if (belowMillion != 0) {
        piece(groups[1] != 0 ? 1 : 0, groups[0] != 0 ? 0 : 1,
              [&](std::string& out) { AppendBelowMillion(out, belowMillion); });
    }
}

} // namespace

std::string SpelledOutNumber(std::int64_t value) {
    std::string word;
    word.reserve(160);
    ForEachSpokenPiece(value, [&](int, int, auto&& write) {
        if (!word.empty()) {
            word += ' ';
        }
        write(word);
    });
    return word;
}

std::vector<SpokenPiece> SpokenPieces(std::int64_t value) {
    std::vector<SpokenPiece> pieces;
    ForEachSpokenPiece(value, [&](int highGroup, int lowGroup, auto&& write) {
        SpokenPiece& piece = pieces.emplace_back();
        write(piece.words);
        piece.highGroup = highGroup;
        piece.lowGroup = lowGroup;
    });
    return pieces;
}

std::string TwoDigitWord(unsigned n) {
    std::string word;
    if (n >= 10 && n <= 99) {
        AppendBelowThousand(word, n);
    }
    return word;
}

} // namespace bitorama
