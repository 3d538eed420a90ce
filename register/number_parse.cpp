#include "register/number_parse.h"

#include "pasted_text.h"
#include "register/group_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bitorama {

namespace {

// Longer than any number written out in German words, so that such a word is
// told apart from a text that is merely too long.
constexpr std::size_t MaxSpelledOutLength = 400;

bool IsDecimalDigit(long c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(long c) {
    if (IsDecimalDigit(c)) {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A' + 10);
    }
    return -1;
}

// The characters that may stand between the groups of three digits.
bool IsGroupSeparator(long c) {
    return c == '.' || c == ' ' || c == 0xA0 || c == 0x202F;
}

ParsedNumber Refused(NumberRefusal refusal, std::string culprit = {}, std::size_t column = 0) {
    return {false, 0, refusal, std::move(culprit), column};
}

ParsedNumber Accepted(std::int64_t value) {
    return {true, value, NumberRefusal::Empty, {}, 0};
}

// digits: at least one digit of the base, nothing else. At most 19 decimal or
// 16 hexadecimal significant digits fit into 64 unsigned bits, so the sum
// below cannot overflow.
ParsedNumber FromDigits(std::string_view digits, unsigned base) {
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant == std::string_view::npos) {
        return Accepted(0);
    }
    digits.remove_prefix(significant);
    if (digits.size() > (base == 10 ? 19U : 16U)) {
        return Refused(NumberRefusal::TooLarge);
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * base + static_cast<unsigned>(HexDigitValue(c));
    }
    if (value > static_cast<std::uint64_t>(MaxPastedValue)) {
        return Refused(NumberRefusal::TooLarge);
    }
    return Accepted(static_cast<std::int64_t>(value));
}

// The trimmed text one character at a time, each with its bytes.
struct Character {
    long codePoint; // -1 for a byte that starts no valid sequence
    std::string_view bytes;
};

std::vector<Character> Characters(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty()) {
        const Utf8Character c = DecodeUtf8(text);
        characters.push_back({c.codePoint, text.substr(0, c.length)});
        text.remove_prefix(c.length);
    }
    return characters;
}

std::string Joined(const std::vector<Character>& characters, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to; ++i) {
        joined += characters[i].bytes;
    }
    return joined;
}

ParsedNumber ParseHexadecimal(const std::vector<Character>& t) {
    constexpr std::size_t PrefixLength = 2;
    if (t.size() == PrefixLength) {
        return Refused(NumberRefusal::MissingDigits, Joined(t, 0, PrefixLength));
    }
    for (std::size_t i = PrefixLength; i < t.size(); ++i) {
        if (HexDigitValue(t[i].codePoint) < 0) {
            return Refused(NumberRefusal::NotANumber, std::string(t[i].bytes), i + 1);
        }
    }
    return FromDigits(Joined(t, PrefixLength, t.size()), 16);
}

// The number word as WordLabel shows it: a leading group of one to three
// digits, then each lower group name from the highest down to "Tausend",
// each followed by three digits, all with single spaces between. Not
// applicable (nullopt) unless some word of the text is a group name.
std::optional<ParsedNumber> ParseGroupWords(std::string_view t) {
    struct Token {
        std::string_view text;
        std::size_t column;
    };
    std::vector<Token> tokens;
    bool named = false;
    std::size_t column = 1;
    std::size_t start = 0;
    std::size_t startColumn = 1;
    for (std::size_t i = 0; i <= t.size();) {
        if (i == t.size() || t[i] == ' ') {
            const std::string_view word = t.substr(start, i - start);
            named = named || (word.size() > 0 && std::find(GroupNames.begin() + 1, GroupNames.end(),
                                                           word) != GroupNames.end());
            tokens.push_back({word, startColumn});
            ++i;
            ++column;
            start = i;
            startColumn = column;
            continue;
        }
        i += DecodeUtf8(t.substr(i)).length;
        ++column;
    }
    if (!named) {
        return std::nullopt;
    }
    const std::size_t groups = (tokens.size() + 1) / 2;
    const auto isDigits = [](std::string_view word, bool leading) {
        if (word.empty() || word.size() > 3 || (leading && word[0] == '0') ||
            (!leading && word.size() != 3)) {
            return false;
        }
        return word.find_first_not_of("0123456789") == std::string_view::npos;
    };
    std::string digits;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        const std::size_t level = groups - 1 - i / 2; // of the group this token is or ends
        const bool fits = level < GroupNames.size() &&
                          (i % 2 == 0 ? isDigits(token.text, i == 0)
                                      : level > 0 && token.text == GroupNames[level]);
        if (!fits) {
            const std::string shown =
                token.text.empty() ? std::string(" ") : std::string(token.text);
            return Refused(NumberRefusal::WordOutOfPlace, shown, token.column);
        }
        if (i % 2 == 0) {
            digits += token.text;
        }
    }
    if (tokens.size() % 2 == 0) {
        const Token& last = tokens.back();
        return Refused(NumberRefusal::WordOutOfPlace, std::string(last.text), last.column);
    }
    return FromDigits(digits, 10);
}

// Only letters, spaces and hyphens, and a piece of a German number word
// among them: "dreizehn", "eine Million", "Siebenhundert".
bool LooksSpelledOut(std::string_view t) {
    std::string lower;
    for (const Character& c : Characters(t)) {
        const long p = c.codePoint;
        const bool letter = (p >= 'a' && p <= 'z') || (p >= 'A' && p <= 'Z') || p == 0xE4 ||
                            p == 0xF6 || p == 0xFC || p == 0xC4 || p == 0xD6 || p == 0xDC ||
                            p == 0xDF;
        if (!letter && p != ' ' && p != '-') {
            return false;
        }
        lower += p >= 'A' && p <= 'Z' ? std::string(1, static_cast<char>(p - 'A' + 'a'))
                                      : std::string(c.bytes);
    }
    static constexpr std::string_view Pieces[] = {
        "null",    "eins",    "zwei",     "drei",    "vier",     "fünf",     "sechs", "sieben",
        "acht",    "neun",    "zehn",     "elf",     "zwölf",    "zig",      "ßig",   "hundert",
        "tausend", "million", "milliard", "billion", "billiard", "trillion", "eine",  "ein"};
    for (const std::string_view piece : Pieces) {
        if (lower.find(piece) != std::string::npos) {
            return true;
        }
    }
    return false;
}

ParsedNumber ParseDecimal(std::string_view text, const std::vector<Character>& t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const long c = t[i].codePoint;
        if (!IsDecimalDigit(c) && c != ',' && !IsGroupSeparator(c)) {
            // Letters alone are never the window's number word, which has
            // digits in every group, even where they name the same groups
            // ("zwei Millionen").
            if (LooksSpelledOut(text)) {
                return Refused(NumberRefusal::NumberWord);
            }
            if (const std::optional<ParsedNumber> words = ParseGroupWords(text)) {
                return *words;
            }
            return Refused(NumberRefusal::NotANumber, std::string(t[i].bytes), i + 1);
        }
    }
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].codePoint == ',') {
            return Refused(NumberRefusal::DecimalComma, ",", i + 1);
        }
    }
    // Groups between separators of one kind; the first of them decides.
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (IsGroupSeparator(t[i].codePoint)) {
            if (!separators.empty() && t[i].codePoint != t[separators.front()].codePoint) {
                return Refused(NumberRefusal::MixedSeparators, std::string(t[i].bytes), i + 1);
            }
            separators.push_back(i);
        }
    }
    if (separators.empty()) {
        return FromDigits(text, 10);
    }
    const std::string separator(t[separators.front()].bytes);
    std::string digits;
    std::size_t groupStart = 0;
    for (std::size_t k = 0; k <= separators.size(); ++k) {
        const std::size_t end = k < separators.size() ? separators[k] : t.size();
        const std::size_t length = end - groupStart;
        const std::string group = Joined(t, groupStart, end);
        if (length == 0) {
            // The separator beside the missing group: the one after it for
            // the first group, otherwise the one before it.
            const std::size_t at = k == 0 ? separators[0] : separators[k - 1];
            return Refused(NumberRefusal::MissingGroup, separator, at + 1);
        }
        if (k == 0 && length > 3) {
            return Refused(NumberRefusal::FirstGroupTooLong, group, 1);
        }
        if (k == 0 && group[0] == '0') {
            return Refused(NumberRefusal::LeadingZeroGroup, group, 1);
        }
        if (k > 0 && length != 3) {
            return Refused(NumberRefusal::GroupNotThreeDigits, group, groupStart + 1);
        }
        digits += group;
        groupStart = end + 1;
    }
    return FromDigits(digits, 10);
}

} // namespace

ParsedNumber ParseNumber(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (t.empty()) {
        return Refused(NumberRefusal::Empty);
    }
    if (t.size() > MaxNumberTextLength) {
        const bool word = t.size() <= MaxSpelledOutLength && LooksSpelledOut(t);
        return Refused(word ? NumberRefusal::NumberWord : NumberRefusal::TooLong);
    }
    const std::vector<Character> characters = Characters(t);
    const long first = characters[0].codePoint;
    if (first == '+' || first == '-' || first == 0x2212) {
        // A sign alone lacks the number more than it has a sign.
        return characters.size() == 1
                   ? Refused(NumberRefusal::MissingDigits, std::string(characters[0].bytes))
                   : Refused(NumberRefusal::Sign);
    }
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        return ParseHexadecimal(characters);
    }
    return ParseDecimal(t, characters);
}

} // namespace bitorama
