// The German message for a pasted text, or a text in the web page's address,
// that is not taken as a number.

#include "register/number_parse.h"

#include "pasted_text.h"
#include "register/number_texts.h"

#include <cstdint>
#include <string>

namespace bitorama {

namespace {

// A character named in a message: quoted where it can be seen, by its code
// point (and name) where it cannot.
std::string CharacterName(std::string_view bytes) {
    // Only the first character of bytes is decoded. The culprits named this way (NotANumber,
    // MixedSeparators, MissingGroup) each hold one character from ParseNumber.
    const Utf8Character c = DecodeUtf8(bytes);
    // A negative code point means the first byte starts no valid UTF-8 sequence. The trailing
    // comma closes the phrase before the " an Stelle …" that At appends.
    if (c.codePoint < 0) {
        return "ein Byte, das kein UTF-8 ist,";
    }
    const long p = c.codePoint;
    std::string name;
    // Each of the five characters with a German name falls through to the code point below, giving
    // e.g. "U+00A0 (geschütztes Leerzeichen)".
    if (p == ' ') {
        name = "Leerzeichen";
    } else if (p == 0xA0) {
        name = "geschütztes Leerzeichen";
    } else if (p == 0x202F) {
        name = "schmales geschütztes Leerzeichen";
    } else if (p == '\t') {
        name = "Tabulator";
    } else if (p == '\n' || p == '\r') {
        name = "Zeilenumbruch";
    } else if (!ShownAsSpace(p) && !(p >= 0x2000 && p <= 0x200F) && p != 0x3000 && p != 0xFEFF) {
        return "„" + std::string(bytes.substr(0, c.length)) + "“";
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string code = "U+";
    // Four hex digits below U+10000, six above. For U+202F the shifts 12, 8, 4 and 0 give "202F";
    // for U+1F600 the shifts 20 down to 0 give "01F600".
    const int width = p > 0xFFFF ? 6 : 4;
    for (int shift = 4 * (width - 1); shift >= 0; shift -= 4) {
        code += Hex[(p >> shift) & 0xF];
    }
    return name.empty() ? code : code + " (" + name + ")";
}

// The excerpt is trimmed, shortened and made showable by PastedTextExcerpt before it is put in
// German quotation marks.
std::string Quoted(std::string_view text) {
    return "„" + PastedTextExcerpt(text) + "“";
}

// Column is 1-based and counted in characters after trimming, as ParseNumber sets it.
std::string At(std::size_t column) {
    return " an Stelle " + PlainDecimalText(static_cast<std::int64_t>(column));
}

// What is wrong, as one or two whole sentences.
std::string ProblemText(const ParsedNumber& r, TextOrigin origin) {
    // Only Empty and NumberWord are worded differently for a text from the address.
    const bool address = origin == TextOrigin::Address;
    switch (r.Refusal) {
    case NumberRefusal::Empty:
        return address ? "Nach „#zahl=“ steht in der Adresse nichts oder nur Leerzeichen."
                       : "Die Zwischenablage ist leer oder enthält nur Leerzeichen.";
    case NumberRefusal::TooLong:
        return "Der Text ist für eine Zahl zu lang.";
    case NumberRefusal::MissingDigits:
        // MissingDigits comes either from ParseHexadecimal with the two-byte prefix "0x" or "0X",
        // or from ParseNumber with a lone sign. That sign is one byte ("+", "-") or three bytes
        // (U+2212), so two bytes starting with '0' can only be the prefix.
        if (r.Culprit.size() == 2 && r.Culprit[0] == '0') {
            return "Nach " + Quoted(r.Culprit) + " fehlen die hexadezimalen Ziffern.";
        }
        return "Es fehlt die Zahl, " + Quoted(r.Culprit) +
               " allein ist nur ein Vorzeichen, und auch mit Zahl ist keins erlaubt.";
    case NumberRefusal::Sign:
        return "Ein Vorzeichen ist nicht erlaubt.";
    case NumberRefusal::NotANumber:
        return "Das Zeichen " + CharacterName(r.Culprit) + At(r.Column) +
               " kommt in keiner erlaubten Schreibweise vor.";
    case NumberRefusal::NumberWord:
        return std::string("Ein ausgeschriebenes Zahlwort kann nicht ") +
               (address ? "in der Adresse stehen" : "eingefügt werden") +
               ", nur Ziffern oder das Zahlwort, wie es das Fenster zeigt.";
    case NumberRefusal::WordOutOfPlace:
        return "Das Zahlwort weicht bei " + Quoted(r.Culprit) + At(r.Column) +
               " von der Form ab, die das Fenster zeigt (1 Millionen 000 Tausend 000).";
    case NumberRefusal::DecimalComma:
        return "Ein Komma ist nicht erlaubt, nur ganze Zahlen.";
    case NumberRefusal::MixedSeparators:
        return "Das Trennzeichen " + CharacterName(r.Culprit) + At(r.Column) +
               " ist von anderer Art als das erste; eine Zahl trennt ihre Gruppen mit nur "
               "einer Art Zeichen.";
    case NumberRefusal::MissingGroup:
        return "Neben dem Trennzeichen " + CharacterName(r.Culprit) + At(r.Column) +
               " fehlt eine Gruppe von Ziffern.";
    case NumberRefusal::FirstGroupTooLong:
        // Culprit.size() counts bytes. This equals the digit count because a group here holds only
        // ASCII digits: ParseDecimal refuses other characters and commas before it splits the
        // groups.
        return "Die erste Gruppe " + Quoted(r.Culprit) + " hat " +
               PlainDecimalText(static_cast<std::int64_t>(r.Culprit.size())) +
               " Ziffern, höchstens drei sind möglich.";
    case NumberRefusal::LeadingZeroGroup:
        return "Die erste Gruppe " + Quoted(r.Culprit) +
               " beginnt mit 0; eine Zahl in Gruppen beginnt mit 1 bis 9.";
    case NumberRefusal::GroupNotThreeDigits:
        return "Die Gruppe " + Quoted(r.Culprit) + At(r.Column) + " hat " +
               PlainDecimalText(static_cast<std::int64_t>(r.Culprit.size())) +
               " Ziffern; nach jedem Trennzeichen stehen genau drei.";
    case NumberRefusal::TooLarge:
        return "Die Zahl ist zu groß.";
    }
    // Reached only for a Refusal value outside the enumeration, which gives an empty sentence.
    return {};
}

} // namespace

// The message has three parts: a lead that names the origin and quotes the text, the ProblemText
// sentence, and, after a blank line, the fixed description of the accepted forms.
std::string NumberRefusalMessage(const ParsedNumber& refused, std::string_view text,
                                 TextOrigin origin) {
    constexpr std::int64_t Million = 1000000;
    const bool address = origin == TextOrigin::Address;
    std::string message;
    if (address) {
        message = "Die Zahl in der Adresse wurde nicht übernommen: ";
        // An empty address text has nothing to quote, so the lead goes straight to the problem
        // sentence.
        if (refused.Refusal != NumberRefusal::Empty) {
            message += Quoted(text) + " ist keine gültige Zahl. ";
        }
    } else if (refused.Refusal == NumberRefusal::Empty) {
        message = "Es wurde keine Zahl eingefügt: ";
    } else {
        message = "Der eingefügte Text " + Quoted(text) + " ist keine gültige Zahl: ";
    }
    message += ProblemText(refused, origin);
    // The limits and examples are built with the same text functions the display uses, so they
    // read as the window writes and copies them.
    message += "\n\nErlaubt sind ganze Zahlen von 0 bis " + GroupedDecimalText(MaxPastedValue) +
               ", dezimal ohne oder mit Dreiergruppen, getrennt durch Punkte oder Leerzeichen (" +
               PlainDecimalText(Million) + ", " + GroupedDecimalText(Million) +
               " oder 1 000 000), als Zahlwort wie im Fenster (1 Millionen 000 Tausend 000) "
               "oder hexadezimal mit 0x (" +
               PrefixedHexText(MaxPastedValue) + ").";
    return message;
}

} // namespace bitorama
