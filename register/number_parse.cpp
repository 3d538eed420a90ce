#include "register/number_parse.h"

#include "register/number_texts.h"

#include <limits>

namespace bitorama {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";
constexpr std::string_view MinusSign = "\xE2\x88\x92";   // U+2212
constexpr std::string_view Ellipsis = "\xE2\x80\xA6";    // U+2026
constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD
constexpr std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(WhiteSpace);
    return text.substr(first, last - first + 1);
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDecimalDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

ParsedNumber Refused(NumberRefusal refusal) {
    return {false, 0, refusal};
}

// digits: at least one digit of the base, nothing else. At most 19 decimal or
// 16 hexadecimal significant digits fit into 64 unsigned bits, so the sum
// below cannot overflow.
ParsedNumber FromDigits(std::string_view digits, unsigned base) {
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant == std::string_view::npos) {
        return {true, 0, NumberRefusal::Empty};
    }
    digits.remove_prefix(significant);
    if (digits.size() > (base == 10 ? 19U : 16U)) {
        return Refused(NumberRefusal::TooLarge);
    }
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * base + static_cast<unsigned>(HexDigitValue(c));
    }
    if (value > static_cast<std::uint64_t>(MaxValue)) {
        return Refused(NumberRefusal::TooLarge);
    }
    return {true, static_cast<std::int64_t>(value), NumberRefusal::Empty};
}

ParsedNumber ParseHexadecimal(std::string_view digits) {
    if (digits.empty()) {
        return Refused(NumberRefusal::NotANumber);
    }
    for (const char c : digits) {
        if (HexDigitValue(c) < 0) {
            return Refused(NumberRefusal::NotANumber);
        }
    }
    return FromDigits(digits, 16);
}

// Group dots: a first group of one to three digits that does not start with
// 0, then groups of exactly three digits, each after one dot.
bool HasGroupDotsInPlace(std::string_view t) {
    std::size_t dot = t.find('.');
    if (dot == 0 || dot > 3 || t[0] == '0') {
        return false;
    }
    while (dot != std::string_view::npos) {
        const std::size_t next = t.find('.', dot + 1);
        const std::size_t end = next == std::string_view::npos ? t.size() : next;
        if (end - dot - 1 != 3) {
            return false;
        }
        dot = next;
    }
    return true;
}

ParsedNumber ParseDecimal(std::string_view t) {
    bool comma = false;
    bool dots = false;
    for (const char c : t) {
        if (c == ',') {
            comma = true;
        } else if (c == '.') {
            dots = true;
        } else if (!IsDecimalDigit(c)) {
            return Refused(NumberRefusal::NotANumber);
        }
    }
    if (comma) {
        return Refused(NumberRefusal::DecimalComma);
    }
    if (!dots) {
        return FromDigits(t, 10);
    }
    if (!HasGroupDotsInPlace(t)) {
        return Refused(NumberRefusal::MisplacedDots);
    }
    std::string digits;
    for (const char c : t) {
        if (c != '.') {
            digits += c;
        }
    }
    return FromDigits(digits, 10);
}

// One decoded UTF-8 character: its code point and its length in bytes, or
// code point -1 and length 1 for a byte that starts no valid sequence.
struct Utf8Character {
    long codePoint;
    std::size_t length;
};

Utf8Character DecodeUtf8(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) {
        return {static_cast<long>(lead), 1};
    }
    std::size_t length = 0;
    long codePoint = 0;
    unsigned low = 0x80; // bounds of the second byte, narrower after some leads
    unsigned high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return {-1, 1};
    }
    if (s.size() < length || byte(1) < low || byte(1) > high) {
        return {-1, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {-1, 1};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return {codePoint, length};
}

// Characters that would break the message's line or turn its text around.
bool ShownAsSpace(long c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string_view ProblemText(NumberRefusal refusal) {
    switch (refusal) {
    case NumberRefusal::Empty:
        return "die Zwischenablage ist leer oder enthält nur Leerzeichen";
    case NumberRefusal::TooLong:
        return "der Text ist für eine Zahl zu lang";
    case NumberRefusal::Sign:
        return "ein Vorzeichen ist nicht erlaubt";
    case NumberRefusal::NotANumber:
        return "der Text enthält Zeichen, die in keiner erlaubten Schreibweise vorkommen";
    case NumberRefusal::DecimalComma:
        return "ein Komma ist nicht erlaubt, nur ganze Zahlen";
    case NumberRefusal::MisplacedDots:
        return "die Punkte stehen nicht an den Stellen von Tausenderpunkten";
    case NumberRefusal::TooLarge:
        return "die Zahl ist zu groß";
    }
    return {};
}

} // namespace

ParsedNumber ParseNumber(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (t.empty()) {
        return Refused(NumberRefusal::Empty);
    }
    if (t.size() > MaxNumberTextLength) {
        return Refused(NumberRefusal::TooLong);
    }
    const bool sign = t[0] == '+' || t[0] == '-' || t.substr(0, MinusSign.size()) == MinusSign;
    if (sign) {
        const std::size_t signLength = t[0] == '+' || t[0] == '-' ? 1 : MinusSign.size();
        // A sign alone is no number with a sign.
        return Refused(t.size() > signLength ? NumberRefusal::Sign : NumberRefusal::NotANumber);
    }
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        return ParseHexadecimal(t.substr(2));
    }
    return ParseDecimal(t);
}

std::string PastedTextExcerpt(std::string_view text) {
    std::string_view rest = Trimmed(text);
    std::string excerpt;
    for (std::size_t count = 0; !rest.empty(); ++count) {
        if (count == MaxQuotedCharacters) {
            excerpt += Ellipsis;
            break;
        }
        const Utf8Character c = DecodeUtf8(rest);
        if (c.codePoint < 0) {
            excerpt += Replacement;
        } else if (ShownAsSpace(c.codePoint)) {
            excerpt += ' ';
        } else {
            excerpt += rest.substr(0, c.length);
        }
        rest.remove_prefix(c.length);
    }
    return excerpt;
}

std::string NumberRefusalMessage(NumberRefusal refusal, std::string_view text) {
    constexpr std::int64_t Million = 1000000;
    std::string message;
    if (refusal == NumberRefusal::Empty) {
        message = "Es wurde keine Zahl eingefügt: ";
    } else {
        message = "Der eingefügte Text \xE2\x80\x9E" + PastedTextExcerpt(text) +
                  "\xE2\x80\x9C ist keine gültige Zahl: ";
    }
    message += ProblemText(refusal);
    message += ".\n\nErlaubt sind ganze Zahlen von 0 bis " + GroupedDecimalText(MaxValue) +
               ", dezimal mit oder ohne Tausenderpunkte (" + GroupedDecimalText(Million) +
               " oder " + PlainDecimalText(Million) + ") oder hexadezimal mit 0x (0x" +
               HexText(MaxValue) + ").";
    return message;
}

} // namespace bitorama
