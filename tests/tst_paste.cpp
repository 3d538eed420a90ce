// Pasting a number: reading the pasted text, the message for a refused one,
// and loading an accepted value into the register by the path of clicks.

#include "divisibility/test_runs.h"
#include "reference_texts.h"
#include "register/bit_register.h"
#include "register/group_words.h"
#include "register/number_parse.h"
#include "register/number_texts.h"
#include "register/number_words.h"
#include "register_fixture.h"

#include <QRegularExpression>
#include <QTest>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>

using namespace bitorama;

namespace {

constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();

QString refusalName(NumberRefusal refusal) {
    switch (refusal) {
    case NumberRefusal::Empty:
        return "Empty";
    case NumberRefusal::TooLong:
        return "TooLong";
    case NumberRefusal::MissingDigits:
        return "MissingDigits";
    case NumberRefusal::Sign:
        return "Sign";
    case NumberRefusal::NotANumber:
        return "NotANumber";
    case NumberRefusal::NumberWord:
        return "NumberWord";
    case NumberRefusal::WordOutOfPlace:
        return "WordOutOfPlace";
    case NumberRefusal::DecimalComma:
        return "DecimalComma";
    case NumberRefusal::MixedSeparators:
        return "MixedSeparators";
    case NumberRefusal::MissingGroup:
        return "MissingGroup";
    case NumberRefusal::FirstGroupTooLong:
        return "FirstGroupTooLong";
    case NumberRefusal::LeadingZeroGroup:
        return "LeadingZeroGroup";
    case NumberRefusal::GroupNotThreeDigits:
        return "GroupNotThreeDigits";
    case NumberRefusal::TooLarge:
        return "TooLarge";
    }
    return "?";
}

// "= 42" for an accepted text; otherwise the refusal's name, then what it
// blames in brackets and where: "NotANumber [a] @1".
QString outcome(const ParsedNumber& parsed) {
    if (parsed.Accepted) {
        return "= " + QString::number(parsed.Value);
    }
    QString told = refusalName(parsed.Refusal);
    if (!parsed.Culprit.empty()) {
        told += " [" + QString::fromStdString(parsed.Culprit) + "]";
    }
    if (parsed.Column != 0) {
        told += " @" + QString::number(parsed.Column);
    }
    return told;
}

std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray repeated(const QByteArray& piece, int times) {
    return piece.repeated(times);
}

// What ParseNumber should accept, worked out independently with regular
// expressions and the standard library's conversion.
std::optional<std::int64_t> referenceValue(const std::string& text) {
    static const QRegularExpression around("\\A[ \\t\\r\\n\\x{A0}\\x{202F}]+|"
                                           "[ \\t\\r\\n\\x{A0}\\x{202F}]+\\z");
    const QString t = QString::fromUtf8(text).remove(around);
    if (t.isEmpty() || t.toUtf8().size() > 100) {
        return std::nullopt;
    }
    static const QRegularExpression plain("\\A[0-9]+\\z");
    static const QRegularExpression grouped(
        "\\A[1-9][0-9]{0,2}([. \\x{A0}\\x{202F}])[0-9]{3}(\\1[0-9]{3})*\\z");
    static const QRegularExpression word(
        "\\A[1-9][0-9]{0,2}(?: (Trillionen|Billiarden|Billionen|Milliarden|Millionen|Tausend) "
        "[0-9]{3})+\\z");
    static const QString names = "Trillionen Billiarden Billionen Milliarden Millionen Tausend";
    static const QRegularExpression hex("\\A0[xX]([0-9a-fA-F]+)\\z");
    std::string digits;
    int base = 10;
    if (plain.match(t).hasMatch() || grouped.match(t).hasMatch()) {
        digits = QString(t).remove(QRegularExpression("[^0-9]")).toStdString();
    } else if (word.match(t).hasMatch()) {
        // The group names in order, down to Tausend.
        const QString said = QString(t).remove(QRegularExpression("[0-9]+ ?")).trimmed();
        if (said != names && !names.endsWith(" " + said)) {
            return std::nullopt;
        }
        digits = QString(t).remove(QRegularExpression("[^0-9]")).toStdString();
    } else if (const auto m = hex.match(t); m.hasMatch()) {
        digits = m.captured(1).toStdString();
        base = 16;
    } else {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size() ||
        value > std::uint64_t(Largest)) {
        return std::nullopt;
    }
    return std::int64_t(value);
}

// The number word as WordLabel shows it.
std::string wordLabelText(std::int64_t value) {
    Display display;
    RefreshGroupDisplay(display, PlainDecimalText(value));
    return display.WordLabel;
}

// The grouped text with another separator in place of the dots.
std::string groupedWith(std::int64_t value, std::string_view separator) {
    std::string grouped;
    for (const char c : GroupedDecimalText(value)) {
        grouped += c == '.' ? std::string(separator) : std::string(1, c);
    }
    return grouped;
}

// Random texts of the kinds a clipboard may hold, from one seed.
class TextSource {
public:
    explicit TextSource(std::uint64_t seed) : random_(seed) {}

    std::string next() {
        const unsigned kind = below(100);
        if (kind == 0) {
            return hugeText();
        }
        switch (kind % 5) {
        case 0:
            return randomBytes(below(40));
        case 1:
            return digitsAndDots();
        case 2:
            return hexLike();
        case 3:
            return foreignDigits();
        default:
            return writingOfRandomValue();
        }
    }

private:
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    char pick(std::string_view alphabet) { return alphabet[below(unsigned(alphabet.size()))]; }

    std::string randomBytes(unsigned length) {
        std::string s;
        for (unsigned i = 0; i < length; ++i) {
            s += static_cast<char>(below(256));
        }
        return s;
    }
    // Mostly digits, with dots, now and then a comma or white space.
    std::string digitsAndDots() {
        std::string s;
        const unsigned length = 1 + below(30);
        for (unsigned i = 0; i < length; ++i) {
            const unsigned r = below(20);
            s += r < 14 ? pick("0123456789") : r < 18 ? '.' : pick(", \t\n");
        }
        return s;
    }
    std::string hexLike() {
        std::string s = below(4) == 0 ? "" : below(2) ? "0x" : "0X";
        const unsigned length = below(24);
        for (unsigned i = 0; i < length; ++i) {
            s += pick("0123456789abcdefABCDEF0000xXgG. ");
        }
        return s;
    }
    // ASCII digits mixed with Arabic-Indic, Devanagari, fullwidth and
    // superscript digits.
    std::string foreignDigits() {
        static const char* const Pieces[] = {"\xD9\xA3",
                                             "\xD9\xA0",
                                             "\xE0\xA5\xA7",
                                             "\xEF\xBC\x91",
                                             "\xEF\xBC\x90",
                                             "\xC2\xB2",
                                             "\xE2\x80\xAF",
                                             "7",
                                             "0",
                                             "."};
        std::string s;
        const unsigned length = 1 + below(12);
        for (unsigned i = 0; i < length; ++i) {
            s += Pieces[below(std::size(Pieces))];
        }
        return s;
    }
    // Up to a megabyte: digits, letters, or white space around a number.
    std::string hugeText() {
        const std::size_t length = 1 + random_() % 1000000;
        switch (below(3)) {
        case 0:
            return std::string(length, pick("0123456789"));
        case 1:
            return std::string(length, ' ') + PlainDecimalText(below(1000)) +
                   std::string(length, '\n');
        default:
            return randomBytes(static_cast<unsigned>(length % 5000));
        }
    }
    // One of the texts the window itself shows, sometimes padded or changed
    // in one character.
    std::string writingOfRandomValue() {
        const auto value = std::int64_t(random_() >> (1 + below(63)));
        std::string s;
        switch (below(6)) {
        case 0:
            s = GroupedDecimalText(value);
            break;
        case 1:
            s = PlainDecimalText(value);
            break;
        case 2:
            s = groupedWith(value, below(2) ? " " : "\xE2\x80\xAF");
            break;
        case 3:
            s = wordLabelText(value);
            break;
        default:
            s = PrefixedHexText(value);
            break;
        }
        if (below(3) == 0) {
            s[below(unsigned(s.size()))] = pick("0123456789.,xX -+aFT");
        }
        return below(4) == 0 ? " " + s + "\r\n" : s;
    }

    std::mt19937_64 random_;
};

// The value's bits set through BitButtonClick on a fresh register, then all
// nine verdicts shown.
struct TestedFixture : RegisterFixture {
    explicit TestedFixture(std::uint64_t value) : RegisterFixture(value) {
        TestAllBitBtnClick(reg, display);
    }
};

// Clicks, lowest first, every position where the register differs from value.
void clickDifferingBits(RegisterFixture& f, std::uint64_t value) {
    const std::uint64_t differing = std::uint64_t(f.reg.TotalValue) ^ value;
    for (int n = 0; n < BitCount; ++n) {
        if ((differing >> n) & 1U) {
            f.click({n});
        }
    }
}

} // namespace

class TestPaste : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void randomTextsAreReadSafely();
    void excerpt_data();
    void excerpt();
    void refusalMessage_data();
    void refusalMessage();
    void fullRefusalMessage();
    void addressRefusalMessage_data();
    void addressRefusalMessage();
    void copiedFormsReadBack_data();
    void copiedFormsReadBack();
    void loadValueFollowsTheClicks_data();
    void loadValueFollowsTheClicks();
    void loadValueOfRandomPairs();
    void loadingTheSameValueChangesNothing();
    void pastingOneMillion();
};

void TestPaste::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    const QByteArray noBreak("\xC2\xA0");
    const QByteArray narrow("\xE2\x80\xAF");

    QTest::newRow("plain") << QByteArray("1000000") << "= 1000000";
    QTest::newRow("grouped") << QByteArray("1.000.000") << "= 1000000";
    QTest::newRow("grouped, three-digit first group") << QByteArray("123.456.789") << "= 123456789";
    QTest::newRow("zero") << QByteArray("0") << "= 0";
    QTest::newRow("largest plain") << QByteArray("9223372036854775807") << "= 9223372036854775807";
    QTest::newRow("largest grouped")
        << QByteArray("9.223.372.036.854.775.807") << "= 9223372036854775807";
    QTest::newRow("largest hex") << QByteArray("0x7FFFFFFFFFFFFFFF") << "= 9223372036854775807";
    QTest::newRow("hex, prefix 0X, lower case")
        << QByteArray("0X7fffffffffffffff") << "= 9223372036854775807";
    QTest::newRow("hex, mixed case") << QByteArray("0xAbCdEf") << "= 11259375";
    QTest::newRow("hex zero") << QByteArray("0x0") << "= 0";
    QTest::newRow("leading zeros") << QByteArray("007") << "= 7";
    QTest::newRow("hex, leading zeros beyond 16 digits")
        << QByteArray("0x00000000000000000001") << "= 1";
    QTest::newRow("white space around") << QByteArray(" \t\r\n 42 \r\n") << "= 42";
    QTest::newRow("no-break spaces around") << noBreak + "5" + narrow + noBreak << "= 5";
    QTest::newRow("100 bytes, the longest read") << repeated("0", 99) + "5"
                                                 << "= 5";

    QTest::newRow("spaces") << QByteArray("1 000 000") << "= 1000000";
    QTest::newRow("no-break spaces") << "1" + noBreak + "000" + noBreak + "000"
                                     << "= 1000000";
    QTest::newRow("narrow no-break spaces") << "12" + narrow + "345"
                                            << "= 12345";
    QTest::newRow("largest with spaces")
        << QByteArray("9 223 372 036 854 775 807") << "= 9223372036854775807";
    QTest::newRow("number word") << QByteArray("1 Millionen 000 Tausend 005") << "= 1000005";
    QTest::newRow("number word, one group name") << QByteArray("1 Tausend 025") << "= 1025";
    QTest::newRow("largest number word")
        << QByteArray("9 Trillionen 223 Billiarden 372 Billionen "
                      "036 Milliarden 854 Millionen 775 Tausend 807")
        << "= 9223372036854775807";

    QTest::newRow("empty") << QByteArray() << "Empty";
    QTest::newRow("only white space") << QByteArray(" \t\r\n ") + narrow << "Empty";

    QTest::newRow("101 bytes") << repeated("0", 100) + "5"
                               << "TooLong";
    QTest::newRow("a page of letters") << repeated("Zahl ", 1000) << "TooLong";

    QTest::newRow("one above the largest") << QByteArray("9223372036854775808") << "TooLarge";
    QTest::newRow("one above, grouped") << QByteArray("9.223.372.036.854.775.808") << "TooLarge";
    QTest::newRow("one above, with spaces")
        << QByteArray("9 223 372 036 854 775 808") << "TooLarge";
    QTest::newRow("one above, number word") << QByteArray("9 Trillionen 223 Billiarden 372 "
                                                          "Billionen 036 Milliarden 854 Millionen "
                                                          "775 Tausend 808")
                                            << "TooLarge";
    QTest::newRow("one above, hex") << QByteArray("0x8000000000000000") << "TooLarge";
    QTest::newRow("largest unsigned, hex") << QByteArray("0xFFFFFFFFFFFFFFFF") << "TooLarge";
    QTest::newRow("twenty nines") << repeated("9", 20) << "TooLarge";
    QTest::newRow("seventeen hex digits") << QByteArray("0x10000000000000000") << "TooLarge";

    QTest::newRow("prefix alone") << QByteArray("0x") << "MissingDigits [0x]";
    QTest::newRow("prefix 0X alone") << QByteArray(" 0X ") << "MissingDigits [0X]";
    QTest::newRow("minus alone") << QByteArray("-") << "MissingDigits [-]";
    QTest::newRow("minus sign U+2212 alone") << QByteArray("\xE2\x88\x92") << "MissingDigits [−]";

    QTest::newRow("minus") << QByteArray("-1") << "Sign";
    QTest::newRow("plus") << QByteArray("+1") << "Sign";
    QTest::newRow("minus sign U+2212") << QByteArray("\xE2\x88\x92"
                                                     "1")
                                       << "Sign";
    QTest::newRow("minus before hex") << QByteArray("-0x5") << "Sign";
    QTest::newRow("sign before a comma") << QByteArray("-1,5") << "Sign";

    QTest::newRow("letters") << QByteArray("abc") << "NotANumber [a] @1";
    QTest::newRow("digits then a letter") << QByteArray("12a") << "NotANumber [a] @3";
    QTest::newRow("exponent") << QByteArray("1e6") << "NotANumber [e] @2";
    QTest::newRow("hex without prefix") << QByteArray("FF") << "NotANumber [F] @1";
    QTest::newRow("hex, letter beyond F") << QByteArray("0x1G") << "NotANumber [G] @4";
    QTest::newRow("hex with a dot") << QByteArray("0x1.000") << "NotANumber [.] @4";
    QTest::newRow("hex with a space") << QByteArray("0x1 000") << "NotANumber [ ] @4";
    QTest::newRow("tab inside") << QByteArray("1\t000") << "NotANumber [\t] @2";
    QTest::newRow("line break inside") << QByteArray("12\n34") << "NotANumber [\n] @3";
    QTest::newRow("column counts characters, not bytes") << "1" + noBreak + "000" + noBreak + "00x"
                                                         << "NotANumber [x] @9";
    QTest::newRow("Arabic-Indic digit three") << QByteArray("\xD9\xA3") << "NotANumber [٣] @1";
    QTest::newRow("fullwidth digits")
        << QByteArray("\xEF\xBC\x91\xEF\xBC\x92") << "NotANumber [１] @1";
    QTest::newRow("byte that is no UTF-8") << QByteArray("\xFF") << "NotANumber [\xFF] @1";
    QTest::newRow("comma among letters") << QByteArray("1,5 kg") << "NotANumber [k] @5";
    QTest::newRow("markup") << QByteArray("<b>fett</b>") << "NotANumber [<] @1";

    QTest::newRow("number word written out") << QByteArray("dreizehn") << "NumberWord";
    QTest::newRow("number word written out, capital")
        << QByteArray("Eine Million zweihunderttausend") << "NumberWord";
    QTest::newRow("largest number word written out")
        << QByteArray::fromStdString(SpelledOutNumber(Largest)) << "NumberWord";
    // Written out, the plural group names are those of the window's number
    // word; letters alone are still a number word, not a misplaced group.
    QTest::newRow("number word written out, a group name of the window's")
        << QByteArray("zwei Millionen") << "NumberWord";
    QTest::newRow("number word written out, found by fuzzing")
        << QByteArray("dreihundertfünfundachtzig Millionen "
                      "achthundertfünfundsiebzigtausendneunhundertachtundsechzig")
        << "NumberWord";
    QTest::newRow("group name alone") << QByteArray("Tausend") << "NumberWord";

    QTest::newRow("group name missing")
        << QByteArray("1 Millionen 000 000") << "WordOutOfPlace [Millionen] @3";
    QTest::newRow("group names swapped")
        << QByteArray("1 Tausend 000 Millionen 000") << "WordOutOfPlace [Tausend] @3";
    QTest::newRow("group of two in the number word")
        << QByteArray("1 Tausend 25") << "WordOutOfPlace [25] @11";
    QTest::newRow("group name last")
        << QByteArray("2 Millionen") << "WordOutOfPlace [Millionen] @3";
    QTest::newRow("two spaces in the number word")
        << QByteArray("1  Tausend 000") << "WordOutOfPlace [ ] @3";

    QTest::newRow("decimal comma") << QByteArray("1,5") << "DecimalComma [,] @2";
    QTest::newRow("comma after group dots") << QByteArray("1.000,00") << "DecimalComma [,] @6";
    QTest::newRow("commas as group marks") << QByteArray("1,000,000") << "DecimalComma [,] @2";
    QTest::newRow("comma before misplaced dots") << QByteArray("1.00,0") << "DecimalComma [,] @5";

    QTest::newRow("dots, then a space") << QByteArray("1.000 000") << "MixedSeparators [ ] @6";
    QTest::newRow("space, then a no-break space") << "1 000" + noBreak + "000"
                                                  << "MixedSeparators [\xC2\xA0] @6";
    QTest::newRow("narrow, then a dot") << "1" + narrow + "000.000"
                                        << "MixedSeparators [.] @6";

    QTest::newRow("dot first") << QByteArray(".100") << "MissingGroup [.] @1";
    QTest::newRow("dot last") << QByteArray("100.") << "MissingGroup [.] @4";
    QTest::newRow("two dots together") << QByteArray("1..000") << "MissingGroup [.] @2";
    QTest::newRow("two spaces together") << QByteArray("1  000") << "MissingGroup [ ] @2";

    QTest::newRow("first group of four") << QByteArray("1000.000") << "FirstGroupTooLong [1000] @1";
    QTest::newRow("first group of four, spaces")
        << QByteArray("1000 000") << "FirstGroupTooLong [1000] @1";
    QTest::newRow("first group 0") << QByteArray("0.500") << "LeadingZeroGroup [0] @1";
    QTest::newRow("first group 012") << QByteArray("012 345") << "LeadingZeroGroup [012] @1";

    QTest::newRow("group of two") << QByteArray("1.00.0") << "GroupNotThreeDigits [00] @3";
    QTest::newRow("group of two, spaces")
        << QByteArray("1 000 00") << "GroupNotThreeDigits [00] @7";
    QTest::newRow("last group of four") << QByteArray("1.0000") << "GroupNotThreeDigits [0000] @3";
    QTest::newRow("decimal fraction") << QByteArray("12.34") << "GroupNotThreeDigits [34] @4";
}

void TestPaste::parse() {
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QCOMPARE(outcome(ParseNumber(view(text))), expected);
}

void TestPaste::randomTextsAreReadSafely() {
    TextSource source(20240610);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = source.next();
        const ParsedNumber parsed = ParseNumber(text);
        const std::optional<std::int64_t> expected = referenceValue(text);
        if (parsed.Accepted != expected.has_value() ||
            (parsed.Accepted && parsed.Value != *expected)) {
            QFAIL(qPrintable(QString("\"%1\" read as %2")
                                 .arg(QString::fromUtf8(text.substr(0, 80)), outcome(parsed))));
        }
        if (!parsed.Accepted) {
            // Every refusal can be told, and the quote in it stays harmless.
            const QString excerpt = q(PastedTextExcerpt(text));
            QVERIFY(excerpt.toUtf8() == QByteArray::fromStdString(PastedTextExcerpt(text)));
            QVERIFY(!excerpt.contains(QRegularExpression("[\\x00-\\x1F\\x7F-\\x9F]")));
            QVERIFY(excerpt.size() <= 2 * int(MaxQuotedCharacters) + 1);
            continue;
        }
        ++accepted;
        QVERIFY(parsed.Value >= 0);
        // Each of the value's own texts reads back as the value.
        const std::int64_t v = parsed.Value;
        for (const std::string& own :
             {GroupedDecimalText(v), PlainDecimalText(v), PrefixedHexText(v),
              "0x" + QString::fromStdString(HexText(v)).toLower().toStdString(),
              reference::groupedText(v), groupedWith(v, " "), groupedWith(v, "\xC2\xA0"),
              wordLabelText(v)}) {
            const ParsedNumber again = ParseNumber(own);
            QVERIFY2(again.Accepted && again.Value == v, own.c_str());
        }
    }
    // The sources are made so that a good share of their texts is accepted.
    QVERIFY(accepted > 1000);
}

void TestPaste::excerpt_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("excerpt");
    const QByteArray ellipsis("\xE2\x80\xA6");
    const QByteArray replacement("\xEF\xBF\xBD");

    QTest::newRow("short text whole") << QByteArray("abc") << QByteArray("abc");
    QTest::newRow("white space around dropped") << QByteArray(" \tabc\r\n") << QByteArray("abc");
    QTest::newRow("forty characters whole") << repeated("x", 40) << repeated("x", 40);
    QTest::newRow("forty-one cut to forty") << repeated("x", 41) << repeated("x", 40) + ellipsis;
    QTest::newRow("cut between three-byte characters")
        << repeated("\xE2\x82\xAC", 41) << repeated("\xE2\x82\xAC", 40) + ellipsis;
    QTest::newRow("cut between four-byte characters")
        << repeated("\xF0\x9F\x98\x80", 45) << repeated("\xF0\x9F\x98\x80", 40) + ellipsis;
    QTest::newRow("a megabyte") << repeated("a", 1 << 20) << repeated("a", 40) + ellipsis;
    QTest::newRow("line breaks and tabs") << QByteArray("1\n2\t3\r4") << QByteArray("1 2 3 4");
    QTest::newRow("control and delete") << QByteArray("a\x01"
                                                      "b\x7F"
                                                      "c")
                                        << QByteArray("a b c");
    QTest::newRow("next-line control U+0085") << QByteArray("a\xC2\x85"
                                                            "b")
                                              << QByteArray("a b");
    QTest::newRow("line separator U+2028") << QByteArray("a\xE2\x80\xA8"
                                                         "b")
                                           << QByteArray("a b");
    QTest::newRow("right-to-left override") << QByteArray("a\xE2\x80\xAE"
                                                          "b")
                                            << QByteArray("a b");
    QTest::newRow("byte that is no UTF-8") << QByteArray("a\xFF"
                                                         "b")
                                           << "a" + replacement + "b";
    QTest::newRow("sequence cut short at the end")
        << QByteArray("a\xE2\x82") << "a" + replacement + replacement;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << replacement + replacement;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << replacement.repeated(3);
    QTest::newRow("umlauts kept") << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                "e")
                                  << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                "e");
}

void TestPaste::excerpt() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, excerpt);
    QCOMPARE(QByteArray::fromStdString(PastedTextExcerpt(view(text))), excerpt);
}

void TestPaste::refusalMessage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("quote");
    QTest::newRow("empty") << QByteArray(" \n")
                           << "eingefügt: Die Zwischenablage ist leer oder enthält nur Leerzeichen."
                           << "";
    QTest::newRow("letters")
        << QByteArray("abc")
        << "Zahl: Das Zeichen „a“ an Stelle 1 kommt in keiner erlaubten Schreibweise vor."
        << "„abc“";
    QTest::newRow("no-break space in hex")
        << QByteArray("0x1\xC2\xA0"
                      "000")
        << "Zahl: Das Zeichen U+00A0 (geschütztes Leerzeichen) an Stelle 4 kommt in keiner"
        << "„0x1\u00A0000“";
    QTest::newRow("sign") << QByteArray("-5") << "Zahl: Ein Vorzeichen ist nicht erlaubt."
                          << "„-5“";
    QTest::newRow("prefix alone") << QByteArray("0x")
                                  << "Zahl: Nach „0x“ fehlen die hexadezimalen Ziffern."
                                  << "„0x“";
    QTest::newRow("sign alone") << QByteArray("-")
                                << "Zahl: Es fehlt die Zahl, „-“ allein ist nur ein Vorzeichen"
                                << "„-“";
    QTest::newRow("comma") << QByteArray("1,5")
                           << "Zahl: Ein Komma ist nicht erlaubt, nur ganze Zahlen."
                           << "„1,5“";
    QTest::newRow("spelled out") << QByteArray("dreizehn")
                                 << "Zahl: Ein ausgeschriebenes Zahlwort kann nicht eingefügt "
                                    "werden"
                                 << "„dreizehn“";
    QTest::newRow("number word out of order")
        << QByteArray("1 Tausend 000 Millionen 000")
        << "Zahl: Das Zahlwort weicht bei „Tausend“ an Stelle 3 von der Form ab, die das Fenster "
           "zeigt (1 Millionen 000 Tausend 000)."
        << "„1 Tausend 000 Millionen 000“";
    QTest::newRow("mixed separators")
        << QByteArray("1.000 000")
        << "Zahl: Das Trennzeichen U+0020 (Leerzeichen) an Stelle 6 ist von anderer Art als das "
           "erste"
        << "„1.000 000“";
    QTest::newRow("missing group") << QByteArray("1..000")
                                   << "Zahl: Neben dem Trennzeichen „.“ an Stelle 2 fehlt eine "
                                      "Gruppe von Ziffern."
                                   << "„1..000“";
    QTest::newRow("first group too long")
        << QByteArray("1000 000")
        << "Zahl: Die erste Gruppe „1000“ hat 4 Ziffern, höchstens drei sind möglich."
        << "„1000 000“";
    QTest::newRow("first group starts with 0")
        << QByteArray("0.500") << "Zahl: Die erste Gruppe „0“ beginnt mit 0"
        << "„0.500“";
    QTest::newRow("short group")
        << QByteArray("1.00.0")
        << "Zahl: Die Gruppe „00“ an Stelle 3 hat 2 Ziffern; nach jedem Trennzeichen stehen "
           "genau drei."
        << "„1.00.0“";
    QTest::newRow("too large") << QByteArray(" 9223372036854775808\n")
                               << "Zahl: Die Zahl ist zu groß."
                               << "„9223372036854775808“";
    QTest::newRow("too long, quote shortened")
        << repeated("\xC3\xA4", 100) << "Zahl: Der Text ist für eine Zahl zu lang."
        << "„" + QString(40, QChar(0xE4)) + "…“";
    QTest::newRow("line break in the quote")
        << QByteArray("12\n34") << "Zahl: Das Zeichen U+000A (Zeilenumbruch) an Stelle 3"
        << "„12 34“";
    QTest::newRow("markup quoted as it is")
        << QByteArray("<img src=x>") << "Zahl: Das Zeichen „<“ an Stelle 1"
        << "„<img src=x>“";
}

void TestPaste::refusalMessage() {
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    QFETCH(QString, quote);
    const ParsedNumber parsed = ParseNumber(view(text));
    QVERIFY(!parsed.Accepted);
    const QString message = q(NumberRefusalMessage(parsed, view(text)));
    QVERIFY2(message.contains(problem), qPrintable(message));
    if (quote.isEmpty()) {
        QVERIFY(!message.startsWith("Der eingefügte Text"));
    } else {
        QVERIFY2(message.startsWith("Der eingefügte Text " + quote + " ist keine gültige Zahl: "),
                 qPrintable(message));
    }
    // Every message names the accepted numbers, the paragraph break being
    // its only line break.
    QVERIFY(message.contains("von 0 bis 9.223.372.036.854.775.807"));
    QVERIFY(message.contains("1000000, 1.000.000 oder 1 000 000"));
    QVERIFY(message.contains("als Zahlwort wie im Fenster (1 Millionen 000 Tausend 000)"));
    QVERIFY(message.contains("hexadezimal mit 0x (0x7FFFFFFFFFFFFFFF)"));
    QCOMPARE(message.count('\n'), 2);
}

void TestPaste::fullRefusalMessage() {
    const ParsedNumber parsed = ParseNumber("  1.00.0\n");
    QCOMPARE(q(NumberRefusalMessage(parsed, "  1.00.0\n")),
             QString("Der eingefügte Text „1.00.0“ ist keine gültige Zahl: Die Gruppe „00“ an "
                     "Stelle 3 hat 2 Ziffern; nach jedem Trennzeichen stehen genau drei.\n\n"
                     "Erlaubt sind ganze Zahlen von 0 bis 9.223.372.036.854.775.807, dezimal "
                     "ohne oder mit Dreiergruppen, getrennt durch Punkte oder Leerzeichen "
                     "(1000000, 1.000.000 oder 1 000 000), als Zahlwort wie im Fenster "
                     "(1 Millionen 000 Tausend 000) oder hexadezimal mit 0x "
                     "(0x7FFFFFFFFFFFFFFF)."));
}

// A number in the web page's address is refused in the same words, saying
// that it came from the address and never speaking of pasting.
void TestPaste::addressRefusalMessage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("opening");
    const QString refused = "Die Zahl in der Adresse wurde nicht übernommen: ";
    QTest::newRow("a letter")
        << QByteArray("12a")
        << refused + "„12a“ ist keine gültige Zahl. Das Zeichen „a“ an Stelle 3 kommt in keiner "
                     "erlaubten Schreibweise vor.";
    QTest::newRow("nothing")
        << QByteArray("")
        << refused + "Nach „#zahl=“ steht in der Adresse nichts oder nur Leerzeichen.";
    QTest::newRow("only spaces")
        << QByteArray("  ")
        << refused + "Nach „#zahl=“ steht in der Adresse nichts oder nur Leerzeichen.";
    QTest::newRow("spelled out")
        << QByteArray("dreizehn")
        << refused + "„dreizehn“ ist keine gültige Zahl. Ein ausgeschriebenes Zahlwort kann "
                     "nicht in der Adresse stehen, nur Ziffern oder das Zahlwort, wie es das "
                     "Fenster zeigt.";
    QTest::newRow("too large") << QByteArray("9223372036854775808")
                               << refused + "„9223372036854775808“ ist keine gültige Zahl. Die "
                                            "Zahl ist zu groß.";
    QTest::newRow("markup quoted as it is")
        << QByteArray("<b>1</b>")
        << refused + "„<b>1</b>“ ist keine gültige Zahl. Das Zeichen „<“ an Stelle 1 kommt in "
                     "keiner erlaubten Schreibweise vor.";
}

void TestPaste::addressRefusalMessage() {
    QFETCH(QByteArray, text);
    QFETCH(QString, opening);
    const ParsedNumber parsed = ParseNumber(view(text));
    QVERIFY(!parsed.Accepted);
    const QString message = q(NumberRefusalMessage(parsed, view(text), TextOrigin::Address));
    QVERIFY2(message.startsWith(opening + "\n\nErlaubt sind ganze Zahlen von 0 bis "),
             qPrintable(message));
    QVERIFY2(!message.contains("einfüg") && !message.contains("eingefügt") &&
                 !message.contains("Zwischenablage"),
             qPrintable(message));
    // The accepted numbers are the same as for a paste.
    const QString pasted = q(NumberRefusalMessage(parsed, view(text)));
    QCOMPARE(message.mid(message.indexOf("\n\n")), pasted.mid(pasted.indexOf("\n\n")));
}

// Every form the number menu copies reads back as the same value; the number
// word written out is refused as such, never read as another number.
void TestPaste::copiedFormsReadBack_data() {
    QTest::addColumn<qint64>("value");
    const struct {
        const char* name;
        qint64 value;
    } values[] = {
        {"0", 0},
        {"1", 1},
        {"10", 10},
        {"16", 16},
        {"255", 255},
        {"1000", 1000},
        {"1000005", 1000005},
        {"2^32", qint64(1) << 32},
        {"2^53 + 1", (qint64(1) << 53) + 1},
        {"10^18", 1000000000000000000},
        {"777.777.777.777.777.777, the longest words", 777777777777777777},
        {"2^62", qint64(1) << 62},
        {"2^63 - 1", Largest},
        {"385.875.968, written out with a plural group name", 385875968},
    };
    for (const auto& row : values) {
        QTest::newRow(row.name) << row.value;
    }
}

void TestPaste::copiedFormsReadBack() {
    QFETCH(qint64, value);
    for (const std::string& copied : {GroupedDecimalText(value), PlainDecimalText(value),
                                      PrefixedHexText(value), wordLabelText(value)}) {
        QCOMPARE(outcome(ParseNumber(copied)), "= " + QString::number(value));
    }
    const std::string word = SpelledOutNumber(value);
    QCOMPARE(outcome(ParseNumber(word)), QString("NumberWord"));
    QVERIFY(q(NumberRefusalMessage(ParseNumber(word), word))
                .contains("Ein ausgeschriebenes Zahlwort kann nicht eingefügt werden"));
}

void TestPaste::loadValueFollowsTheClicks_data() {
    QTest::addColumn<quint64>("from");
    QTest::addColumn<quint64>("to");
    QTest::newRow("more bits") << quint64(0b101001) << quint64(0xFF);
    QTest::newRow("fewer bits") << quint64(0xFF) << quint64(0x0F);
    QTest::newRow("some set, some cleared") << quint64(0xF0F0) << quint64(0x0FF0);
    QTest::newRow("to zero") << quint64(12345) << quint64(0);
    QTest::newRow("from zero to the largest") << quint64(0) << quint64(Largest);
    QTest::newRow("largest to 2^62") << quint64(Largest) << (quint64(1) << 62);
    QTest::newRow("only the top bit differs") << quint64(1) << ((quint64(1) << 62) | 1);
}

void TestPaste::loadValueFollowsTheClicks() {
    QFETCH(quint64, from);
    QFETCH(quint64, to);
    TestedFixture loaded(from);
    TestedFixture clicked(from);
    const Display before = loaded.display;

    QVERIFY(LoadValue(loaded.reg, loaded.display, std::int64_t(to)));
    clickDifferingBits(clicked, to);

    QVERIFY(loaded.display == clicked.display);
    QCOMPARE(loaded.reg.TotalValue, std::int64_t(to));
    QCOMPARE(loaded.reg.LastPower, clicked.reg.LastPower);
    QCOMPARE(loaded.reg.CurrentBit, clicked.reg.CurrentBit);
    // The verdicts of the run and their working stay as they were.
    QVERIFY(loaded.display.VerdictVisible == before.VerdictVisible);
    QVERIFY(loaded.display.VerdictWorking == before.VerdictWorking);
    QVERIFY(!loaded.display.OKBtnEnabled && loaded.display.RetryBtnEnabled);
}

void TestPaste::loadValueOfRandomPairs() {
    std::mt19937_64 random(4711);
    const auto anyValue = [&] { return random() >> (1 + random() % 63); };
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t from = anyValue();
        const std::uint64_t to = anyValue();
        RegisterFixture loaded(from);
        RegisterFixture clicked(from);
        if (i % 2 == 0) {
            TestAllBitBtnClick(loaded.reg, loaded.display);
            TestAllBitBtnClick(clicked.reg, clicked.display);
        }
        QCOMPARE(LoadValue(loaded.reg, loaded.display, std::int64_t(to)), from != to);
        clickDifferingBits(clicked, to);
        QVERIFY2(loaded.display == clicked.display,
                 qPrintable(QString("%1 to %2").arg(from).arg(to)));
        QCOMPARE(loaded.reg.TotalValue, clicked.reg.TotalValue);
        QCOMPARE(loaded.reg.LastPower, clicked.reg.LastPower);
        QCOMPARE(loaded.reg.CurrentBit, clicked.reg.CurrentBit);
    }
}

void TestPaste::loadingTheSameValueChangesNothing() {
    TestedFixture f(0b1011001);
    f.click({40, 40}); // LastPower and CurrentBit now belong to position 40
    const Display before = f.display;
    const NumberRegister regBefore = f.reg;

    QVERIFY(!LoadValue(f.reg, f.display, 0b1011001));
    QVERIFY(!LoadValue(f.reg, f.display, -1));
    QVERIFY(!LoadValue(f.reg, f.display, std::numeric_limits<std::int64_t>::min()));

    QVERIFY(f.display == before);
    QCOMPARE(f.reg.TotalValue, regBefore.TotalValue);
    QCOMPARE(f.reg.LastPower, regBefore.LastPower);
    QCOMPARE(f.reg.CurrentBit, regBefore.CurrentBit);
}

void TestPaste::pastingOneMillion() {
    RegisterFixture f;
    const ParsedNumber parsed = ParseNumber(" 1.000.000\n");
    QVERIFY(parsed.Accepted);
    QVERIFY(LoadValue(f.reg, f.display, parsed.Value));

    QList<int> lit;
    for (int n = 0; n < BitCount; ++n) {
        if (IsSet(f.display, n)) {
            lit << n;
        }
    }
    QCOMPARE(lit, (QList<int>{6, 9, 14, 16, 17, 18, 19}));
    QCOMPARE(q(f.display.SumValueLabel), QString("1.000.000"));
    QCOMPARE(q(f.display.HEXEdit), QString("F4240"));
    QCOMPARE(q(f.display.WordLabel), QString("1 Millionen 000 Tausend 000"));
    // The last toggle was position 19.
    QCOMPARE(q(f.display.PotenzLabel), QString("524.288"));
    QCOMPARE(f.reg.LastPower, std::int64_t(524288));
}

QTEST_APPLESS_MAIN(TestPaste)
#include "tst_paste.moc"
