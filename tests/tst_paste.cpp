// Pasting a number: reading the pasted text, the message for a refused one,
// and loading an accepted value into the register by the path of clicks.

#include "divisibility/test_runs.h"
#include "reference_texts.h"
#include "register/bit_register.h"
#include "register/number_parse.h"
#include "register/number_texts.h"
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
    case NumberRefusal::Sign:
        return "Sign";
    case NumberRefusal::NotANumber:
        return "NotANumber";
    case NumberRefusal::DecimalComma:
        return "DecimalComma";
    case NumberRefusal::MisplacedDots:
        return "MisplacedDots";
    case NumberRefusal::TooLarge:
        return "TooLarge";
    }
    return "?";
}

// "= 42" for an accepted text, the refusal's name otherwise.
QString outcome(const ParsedNumber& parsed) {
    return parsed.Accepted ? "= " + QString::number(parsed.Value) : refusalName(parsed.Refusal);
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
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    const QString t = QString::fromLatin1(text.substr(first, last - first + 1));
    if (t.size() > 64) {
        return std::nullopt;
    }
    static const QRegularExpression plain("\\A[0-9]+\\z");
    static const QRegularExpression grouped("\\A[1-9][0-9]{0,2}(\\.[0-9]{3})+\\z");
    static const QRegularExpression hex("\\A0[xX]([0-9a-fA-F]+)\\z");
    std::string digits;
    int base = 10;
    if (plain.match(t).hasMatch() || grouped.match(t).hasMatch()) {
        digits = QString(t).remove('.').toStdString();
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
        switch (below(3)) {
        case 0:
            s = GroupedDecimalText(value);
            break;
        case 1:
            s = PlainDecimalText(value);
            break;
        default:
            s = "0x" + HexText(value);
            break;
        }
        if (below(3) == 0) {
            s[below(unsigned(s.size()))] = pick("0123456789.,xX -+aF");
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
    void loadValueFollowsTheClicks_data();
    void loadValueFollowsTheClicks();
    void loadValueOfRandomPairs();
    void loadingTheSameValueChangesNothing();
    void pastingOneMillion();
};

void TestPaste::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");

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
    QTest::newRow("64 characters, the longest read") << repeated("0", 63) + "5"
                                                     << "= 5";

    QTest::newRow("empty") << QByteArray() << "Empty";
    QTest::newRow("only white space") << QByteArray(" \t\r\n ") << "Empty";

    QTest::newRow("65 characters") << repeated("0", 64) + "5"
                                   << "TooLong";
    QTest::newRow("a page of letters") << repeated("Zahl ", 1000) << "TooLong";

    QTest::newRow("one above the largest") << QByteArray("9223372036854775808") << "TooLarge";
    QTest::newRow("one above, grouped") << QByteArray("9.223.372.036.854.775.808") << "TooLarge";
    QTest::newRow("one above, hex") << QByteArray("0x8000000000000000") << "TooLarge";
    QTest::newRow("largest unsigned, hex") << QByteArray("0xFFFFFFFFFFFFFFFF") << "TooLarge";
    QTest::newRow("twenty nines") << repeated("9", 20) << "TooLarge";
    QTest::newRow("seventeen hex digits") << QByteArray("0x10000000000000000") << "TooLarge";

    QTest::newRow("minus") << QByteArray("-1") << "Sign";
    QTest::newRow("plus") << QByteArray("+1") << "Sign";
    QTest::newRow("minus sign U+2212") << QByteArray("\xE2\x88\x92"
                                                     "1")
                                       << "Sign";
    QTest::newRow("minus before hex") << QByteArray("-0x5") << "Sign";
    QTest::newRow("sign before a comma") << QByteArray("-1,5") << "Sign";

    QTest::newRow("letters") << QByteArray("abc") << "NotANumber";
    QTest::newRow("digits then a letter") << QByteArray("12a") << "NotANumber";
    QTest::newRow("exponent") << QByteArray("1e6") << "NotANumber";
    QTest::newRow("hex without prefix") << QByteArray("FF") << "NotANumber";
    QTest::newRow("prefix alone") << QByteArray("0x") << "NotANumber";
    QTest::newRow("hex, letter beyond F") << QByteArray("0x1G") << "NotANumber";
    QTest::newRow("hex with a dot") << QByteArray("0x1.000") << "NotANumber";
    QTest::newRow("space inside") << QByteArray("1 000") << "NotANumber";
    QTest::newRow("no-break space around") << QByteArray("\xC2\xA0"
                                                         "5")
                                           << "NotANumber";
    QTest::newRow("Arabic-Indic digit three") << QByteArray("\xD9\xA3") << "NotANumber";
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91\xEF\xBC\x92") << "NotANumber";
    QTest::newRow("sign alone") << QByteArray("-") << "NotANumber";
    QTest::newRow("byte that is no UTF-8") << QByteArray("\xFF") << "NotANumber";
    QTest::newRow("comma among letters") << QByteArray("1,5 kg") << "NotANumber";

    QTest::newRow("decimal comma") << QByteArray("1,5") << "DecimalComma";
    QTest::newRow("comma after group dots") << QByteArray("1.000,00") << "DecimalComma";
    QTest::newRow("commas as group marks") << QByteArray("1,000,000") << "DecimalComma";
    QTest::newRow("comma before misplaced dots") << QByteArray("1.00,0") << "DecimalComma";

    QTest::newRow("group of two") << QByteArray("1.00.0") << "MisplacedDots";
    QTest::newRow("first group of four") << QByteArray("1000.000") << "MisplacedDots";
    QTest::newRow("last group of four") << QByteArray("1.0000") << "MisplacedDots";
    QTest::newRow("dot first") << QByteArray(".100") << "MisplacedDots";
    QTest::newRow("dot last") << QByteArray("100.") << "MisplacedDots";
    QTest::newRow("two dots together") << QByteArray("1..000") << "MisplacedDots";
    QTest::newRow("decimal fraction") << QByteArray("12.34") << "MisplacedDots";
    QTest::newRow("first group 0") << QByteArray("0.500") << "MisplacedDots";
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
             {GroupedDecimalText(v), PlainDecimalText(v), "0x" + HexText(v),
              "0x" + QString::fromStdString(HexText(v)).toLower().toStdString(),
              reference::groupedText(v)}) {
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
    QTest::newRow("empty") << QByteArray(" \n") << "ist leer oder enthält nur Leerzeichen"
                           << "";
    QTest::newRow("letters") << QByteArray("abc") << "Zeichen, die in keiner erlaubten"
                             << "„abc“";
    QTest::newRow("sign") << QByteArray("-5") << "Vorzeichen"
                          << "„-5“";
    QTest::newRow("comma") << QByteArray("1,5") << "Komma"
                           << "„1,5“";
    QTest::newRow("dots") << QByteArray("1.00.0") << "Punkte stehen nicht"
                          << "„1.00.0“";
    QTest::newRow("too large") << QByteArray(" 9223372036854775808\n") << "zu groß"
                               << "„9223372036854775808“";
    QTest::newRow("too long, quote shortened") << repeated("\xC3\xA4", 100) << "zu lang"
                                               << "„" + QString(40, QChar(0xE4)) + "…“";
    QTest::newRow("line break in the quote")
        << QByteArray("12\n34") << "Zeichen, die in keiner erlaubten"
        << "„12 34“";
}

void TestPaste::refusalMessage() {
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    QFETCH(QString, quote);
    const ParsedNumber parsed = ParseNumber(view(text));
    QVERIFY(!parsed.Accepted);
    const QString message = q(NumberRefusalMessage(parsed.Refusal, view(text)));
    QVERIFY2(message.contains(problem), qPrintable(message));
    if (quote.isEmpty()) {
        QVERIFY(!message.contains("„"));
    } else {
        QVERIFY2(message.contains(quote), qPrintable(message));
    }
    // Every message names the accepted numbers, the paragraph break being
    // its only line break.
    QVERIFY(message.contains("von 0 bis 9.223.372.036.854.775.807"));
    QVERIFY(message.contains("1.000.000 oder 1000000"));
    QVERIFY(message.contains("hexadezimal mit 0x (0x7FFFFFFFFFFFFFFF)"));
    QCOMPARE(message.count('\n'), 2);
}

void TestPaste::fullRefusalMessage() {
    QCOMPARE(q(NumberRefusalMessage(NumberRefusal::MisplacedDots, "  1.00.0\n")),
             QString("Der eingefügte Text „1.00.0“ ist keine gültige Zahl: die Punkte stehen "
                     "nicht an den Stellen von Tausenderpunkten.\n\nErlaubt sind ganze Zahlen von "
                     "0 bis 9.223.372.036.854.775.807, dezimal mit oder ohne Tausenderpunkte "
                     "(1.000.000 oder 1000000) oder hexadezimal mit 0x (0x7FFFFFFFFFFFFFFF)."));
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
