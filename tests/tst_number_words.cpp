// The total spelled out as its German number word: a table of words that
// must come out exactly, and a reader of German number words, written here
// on its own, that turns every word of many values back into its value.

#include "register/number_words.h"
#include "register_fixture.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace bitorama;

namespace {

// --- An independent reader of German number words --------------------------
//
// It knows the word parts and how a compound is put together, and accepts
// only the one correct spelling: a lone one is "eins" at the very end of a
// word and "ein" everywhere else, hundreds and thousands always have their
// count, and the groups from a million up are separate words, "eine" with the
// singular name, any other count with the plural.

enum class Kind { Digit, FinalOne, Teen, Ten, Und, Hundert, Tausend };

// One piece of a compound: its spelling, the role it can play, and its value (0 for "und").
struct WordPart {
    std::string_view text;
    Kind kind;
    unsigned value;
};

// "ein" and "eins" share the value 1 but differ in kind, so the reader can tell where each form is
// allowed.
const WordPart WordParts[] = {
    {"ein", Kind::Digit, 1},         {"eins", Kind::FinalOne, 1},  {"zwei", Kind::Digit, 2},
    {"drei", Kind::Digit, 3},        {"vier", Kind::Digit, 4},     {"fünf", Kind::Digit, 5},
    {"sechs", Kind::Digit, 6},       {"sieben", Kind::Digit, 7},   {"acht", Kind::Digit, 8},
    {"neun", Kind::Digit, 9},        {"zehn", Kind::Teen, 10},     {"elf", Kind::Teen, 11},
    {"zwölf", Kind::Teen, 12},       {"dreizehn", Kind::Teen, 13}, {"vierzehn", Kind::Teen, 14},
    {"fünfzehn", Kind::Teen, 15},    {"sechzehn", Kind::Teen, 16}, {"siebzehn", Kind::Teen, 17},
    {"achtzehn", Kind::Teen, 18},    {"neunzehn", Kind::Teen, 19}, {"zwanzig", Kind::Ten, 20},
    {"dreißig", Kind::Ten, 30},      {"vierzig", Kind::Ten, 40},   {"fünfzig", Kind::Ten, 50},
    {"sechzig", Kind::Ten, 60},      {"siebzig", Kind::Ten, 70},   {"achtzig", Kind::Ten, 80},
    {"neunzig", Kind::Ten, 90},      {"und", Kind::Und, 0},        {"hundert", Kind::Hundert, 100},
    {"tausend", Kind::Tausend, 1000}};

// Splits a compound into word parts, always taking the longest part that
// fits ("achtzehn", not "acht" + "zehn"); nullopt if something is left over.
std::optional<std::vector<WordPart>> splitCompound(std::string_view word) {
    // Greedy longest match: "achtzehn" is read as one teen, not as "acht" + "zehn"; "siebenzig"
    // leaves "zig", which matches no part, so it is refused here.
    std::vector<WordPart> parts;
    parts.reserve(16);
    while (!word.empty()) {
        const WordPart* longest = nullptr;
        for (const WordPart& part : WordParts) {
            if (word.starts_with(part.text) &&
                (longest == nullptr || part.text.size() > longest->text.size())) {
                longest = &part;
            }
        }
        // No part matches the rest of the word, as for "zig" or a capitalised group name.
        if (longest == nullptr) {
            return std::nullopt;
        }
        parts.push_back(*longest);
        word.remove_prefix(longest->text.size());
    }
    return parts;
}

class CompoundReader {
public:
    // Takes the parts by value and reads them once from the front; pos_ only moves forward.
    explicit CompoundReader(std::vector<WordPart> parts) : parts_(std::move(parts)) {}

    // The compound's value, 1 ... 999999, or nullopt if it is not written
    // exactly so.
    std::optional<std::uint64_t> read() {
        // For "einhunderteintausendeins": "ein hundert ein" gives 101 with loneOnes "ein",
        // "tausend" follows, and "eins" gives 1, so the result is 101001.
        const WordPart* loneOnes = nullptr;
        const unsigned leading = readBelowThousand(loneOnes);
        // 0 means nothing at the start fits, as in "hundertzwei" or "tausendeins", which lack
        // their count.
        if (leading == 0) {
            return std::nullopt;
        }
        // Without thousands the word must be used up, and a lone one at its end must be "eins", so
        // "einhundertein" is refused.
        if (!at(Kind::Tausend)) {
            return atEnd() && endsProperly(loneOnes) ? std::optional<std::uint64_t>(leading)
                                                     : std::nullopt;
        }
        // "eintausend", "einhunderteintausend": the "ein" form before tausend.
        if (loneOnes != nullptr && loneOnes->kind == Kind::FinalOne) {
            return std::nullopt;
        }
        ++pos_;
        // "zweitausend" ends right after tausend: 2 · 1000.
        if (atEnd()) {
            return leading * 1000U;
        }
        const unsigned rest = readBelowThousand(loneOnes);
        // The part after tausend must not be empty, must use up the word and must end properly, so
        // "eintausendein" is refused.
        if (rest == 0 || !atEnd() || !endsProperly(loneOnes)) {
            return std::nullopt;
        }
        return leading * 1000U + rest;
    }

private:
    bool atEnd() const { return pos_ == parts_.size(); }
    bool at(Kind kind) const { return !atEnd() && parts_[pos_].kind == kind; }

    // A word that ends in a lone one ends in "eins".
    static bool endsProperly(const WordPart* loneOnes) {
        // True when the group did not end in a ones digit (teen, ten, hundert), when that digit is
        // not one, or when it is "eins".
        return loneOnes == nullptr || loneOnes->value != 1 || loneOnes->kind == Kind::FinalOne;
    }

    // [digit "hundert"] [teen | ten | digit "und" ten | digit]; 0 if nothing
    // fits. loneOnes is the ones digit when no tens follow it.
    unsigned readBelowThousand(const WordPart*& loneOnes) {
        // Reset on every call, so loneOnes always belongs to the group just read.
        loneOnes = nullptr;
        unsigned value = 0;
        // A hundred needs a digit as its count; "einshundert" starts with the final form, so it
        // does not count as hundreds and fails later.
        if (at(Kind::Digit) && pos_ + 1 < parts_.size() && parts_[pos_ + 1].kind == Kind::Hundert) {
            value = parts_[pos_].value * 100;
            pos_ += 2;
        }
        // A teen or a ten ends the group; anything after it, as in "zwanzigeins", is left for the
        // caller, which then refuses it.
        if (at(Kind::Teen) || at(Kind::Ten)) {
            return value + parts_[pos_++].value;
        }
        if (at(Kind::Digit) || at(Kind::FinalOne)) {
            const WordPart& ones = parts_[pos_++];
            // A ones digit without "und" after it ends the group and is remembered as the lone
            // ones digit.
            if (!at(Kind::Und)) {
                loneOnes = &ones;
                return value + ones.value;
            }
            ++pos_;
            // "und" must join a non-final one or another digit to a ten: "einsundzwanzig" and
            // "einundzehn" both give 0.
            if (ones.kind == Kind::FinalOne || !at(Kind::Ten)) {
                return 0;
            }
            return value + ones.value + parts_[pos_++].value;
        }
        // Either hundreds only ("zweihundert") or 0 when nothing fit.
        return value;
    }

    std::vector<WordPart> parts_;
    std::size_t pos_ = 0;
};

// nullopt if the word does not split into known parts or is not written exactly right.
std::optional<std::uint64_t> readCompound(std::string_view word) {
    auto parts = splitCompound(word);
    if (!parts) {
        return std::nullopt;
    }
    return CompoundReader(std::move(*parts)).read();
}

struct LargeGroup {
    std::string_view singular;
    std::string_view plural;
    std::uint64_t scale;
};

// Highest group first; readNumberWord relies on this order to allow only descending groups.
const LargeGroup LargeGroups[] = {{"Trillion", "Trillionen", 1'000'000'000'000'000'000ULL},
                                  {"Billiarde", "Billiarden", 1'000'000'000'000'000ULL},
                                  {"Billion", "Billionen", 1'000'000'000'000ULL},
                                  {"Milliarde", "Milliarden", 1'000'000'000ULL},
                                  {"Million", "Millionen", 1'000'000ULL}};

// The value of a whole number word, or nullopt if it is not the one correct
// spelling of any value.
std::optional<std::uint64_t> readNumberWord(std::string_view text) {
    std::vector<std::string_view> words;
    words.reserve(11);
    // Splits at single spaces; a leading, trailing or doubled space, or empty text, yields an
    // empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space - start));
        if (words.back().empty()) {
            return std::nullopt; // empty text, or a space too many
        }
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    // "null" counts only as the whole text; "null eins" and "null Millionen" fail further down.
    if (words.size() == 1 && words[0] == "null") {
        return 0;
    }

    std::uint64_t total = 0;
    // Index of the highest group still allowed; it moves past each group read, so "eine Million
    // eine Milliarde" and a group named twice are refused.
    std::size_t nextGroup = 0; // groups only descend
    std::size_t i = 0;
    // Reads pairs of count and group name while they last.
    for (; i + 1 < words.size(); i += 2) {
        std::size_t g = nextGroup;
        while (g < std::size(LargeGroups) && words[i + 1] != LargeGroups[g].singular &&
               words[i + 1] != LargeGroups[g].plural) {
            ++g;
        }
        // The second word is no allowed group name, so the loop stops and what is left must be the
        // final compound.
        if (g == std::size(LargeGroups)) {
            break;
        }
        const bool singular = words[i + 1] == LargeGroups[g].singular;
        std::uint64_t count = 0;
        // "eine" only with the singular; every other count needs the plural.
        if (words[i] == "eine") {
            if (!singular) {
                return std::nullopt;
            }
            count = 1;
        } else {
            const auto read = readCompound(words[i]);
            // Counts are 2 ... 999 with the plural: "eins Millionen" reads 1 and "eintausend
            // Millionen" reads 1000, so both fail; "ein Million" fails inside readCompound.
            if (!read || *read < 2 || *read > 999 || singular) {
                return std::nullopt;
            }
            count = *read;
        }
        const std::uint64_t scale = LargeGroups[g].scale;
        // total + count · scale must not exceed the uint64 maximum; checking via division keeps
        // the check itself from overflowing, and "neunhundert Trillionen" is refused here.
        if (count > (std::numeric_limits<std::uint64_t>::max() - total) / scale) {
            return std::nullopt;
        }
        total += count * scale;
        nextGroup = g + 1;
    }
    // One word left: the part below a million, 1 ... 999999, for example "eins" in "eine Million
    // eins".
    if (i + 1 == words.size()) {
        const auto below = readCompound(words[i]); // the part below a million
        if (!below || *below > 999'999) {
            return std::nullopt;
        }
        total += *below;
    } else if (i != words.size()) {
        return std::nullopt;
    }
    return total;
}

} // namespace

class TestNumberWords : public QObject {
    Q_OBJECT

private slots:
    void spelledOut_data();
    void spelledOut();
    void negativeHasNoWord();
    void readerRejectsMisspelledWords_data();
    void readerRejectsMisspelledWords();
    void everyValueBelowOneMillionReadsBack();
    void randomValuesReadBack();
};

// The exact words for every case the spelling rules distinguish, from null up to 2^63 − 1.
void TestNumberWords::spelledOut_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("word");

    QTest::newRow("0") << qint64(0) << "null";
    QTest::newRow("1 alone") << qint64(1) << "eins";
    QTest::newRow("2") << qint64(2) << "zwei";
    QTest::newRow("6") << qint64(6) << "sechs";
    QTest::newRow("7") << qint64(7) << "sieben";
    QTest::newRow("9") << qint64(9) << "neun";

    QTest::newRow("10") << qint64(10) << "zehn";
    QTest::newRow("11") << qint64(11) << "elf";
    QTest::newRow("12") << qint64(12) << "zwölf";
    QTest::newRow("13") << qint64(13) << "dreizehn";
    QTest::newRow("14") << qint64(14) << "vierzehn";
    QTest::newRow("15") << qint64(15) << "fünfzehn";
    QTest::newRow("16") << qint64(16) << "sechzehn";
    QTest::newRow("17") << qint64(17) << "siebzehn";
    QTest::newRow("18") << qint64(18) << "achtzehn";
    QTest::newRow("19") << qint64(19) << "neunzehn";

    QTest::newRow("20") << qint64(20) << "zwanzig";
    QTest::newRow("30") << qint64(30) << "dreißig";
    QTest::newRow("40") << qint64(40) << "vierzig";
    QTest::newRow("50") << qint64(50) << "fünfzig";
    QTest::newRow("60") << qint64(60) << "sechzig";
    QTest::newRow("70") << qint64(70) << "siebzig";
    QTest::newRow("80") << qint64(80) << "achtzig";
    QTest::newRow("90") << qint64(90) << "neunzig";
    QTest::newRow("21, ein before und") << qint64(21) << "einundzwanzig";
    QTest::newRow("36") << qint64(36) << "sechsunddreißig";
    QTest::newRow("77") << qint64(77) << "siebenundsiebzig";
    QTest::newRow("99") << qint64(99) << "neunundneunzig";

    QTest::newRow("100") << qint64(100) << "einhundert";
    QTest::newRow("101, final eins") << qint64(101) << "einhunderteins";
    QTest::newRow("110") << qint64(110) << "einhundertzehn";
    QTest::newRow("111") << qint64(111) << "einhundertelf";
    QTest::newRow("121") << qint64(121) << "einhunderteinundzwanzig";
    QTest::newRow("200") << qint64(200) << "zweihundert";
    QTest::newRow("999") << qint64(999) << "neunhundertneunundneunzig";

    QTest::newRow("1000") << qint64(1000) << "eintausend";
    QTest::newRow("1001") << qint64(1001) << "eintausendeins";
    QTest::newRow("1024") << qint64(1024) << "eintausendvierundzwanzig";
    QTest::newRow("1100") << qint64(1100) << "eintausendeinhundert";
    QTest::newRow("2000") << qint64(2000) << "zweitausend";
    QTest::newRow("12000") << qint64(12000) << "zwölftausend";
    QTest::newRow("21000") << qint64(21000) << "einundzwanzigtausend";
    QTest::newRow("100000") << qint64(100000) << "einhunderttausend";
    QTest::newRow("101000, ein before tausend") << qint64(101000) << "einhunderteintausend";
    QTest::newRow("101001") << qint64(101001) << "einhunderteintausendeins";
    QTest::newRow("775807") << qint64(775807)
                            << "siebenhundertfünfundsiebzigtausendachthundertsieben";
    QTest::newRow("999999") << qint64(999999)
                            << "neunhundertneunundneunzigtausendneunhundertneunundneunzig";

    QTest::newRow("Million singular") << qint64(1000000) << "eine Million";
    QTest::newRow("Million plural") << qint64(2000000) << "zwei Millionen";
    QTest::newRow("Million and final eins") << qint64(1000001) << "eine Million eins";
    QTest::newRow("Million and eintausend") << qint64(1001000) << "eine Million eintausend";
    QTest::newRow("21 Millionen") << qint64(21000000) << "einundzwanzig Millionen";
    QTest::newRow("73 Millionen") << qint64(73000000) << "dreiundsiebzig Millionen";
    QTest::newRow("101 Millionen") << qint64(101000000) << "einhunderteins Millionen";
    QTest::newRow("2^20") << qint64(1048576)
                          << "eine Million achtundvierzigtausendfünfhundertsechsundsiebzig";

    QTest::newRow("Milliarde singular") << qint64(1000000000) << "eine Milliarde";
    QTest::newRow("Milliarde plural") << qint64(2000000000) << "zwei Milliarden";
    QTest::newRow("Milliarde, zero Millionen") << qint64(1000001000) << "eine Milliarde eintausend";
    QTest::newRow("Milliarde and Million") << qint64(1001000000) << "eine Milliarde eine Million";
    QTest::newRow("2^30") << qint64(1073741824)
                          << "eine Milliarde dreiundsiebzig Millionen "
                             "siebenhunderteinundvierzigtausendachthundertvierundzwanzig";

    QTest::newRow("Billion singular") << qint64(1000000000000) << "eine Billion";
    QTest::newRow("Billion plural") << qint64(3000000000000) << "drei Billionen";
    QTest::newRow("Billion, inner zero groups") << qint64(1000000000001) << "eine Billion eins";

    QTest::newRow("Billiarde singular") << qint64(1000000000000000) << "eine Billiarde";
    QTest::newRow("Billiarde plural")
        << qint64(999000000000000000) << "neunhundertneunundneunzig Billiarden";
    QTest::newRow("Billiarde and Million, zero groups between")
        << qint64(5000000007000000) << "fünf Billiarden sieben Millionen";

    QTest::newRow("Trillion singular") << qint64(1000000000000000000) << "eine Trillion";
    QTest::newRow("Trillion plural") << qint64(9000000000000000000) << "neun Trillionen";
    // Every group from the Billiarde down is exactly one, so each takes "eine" and the singular,
    // down to "eintausendeins".
    QTest::newRow("Trillion, every lower group one")
        << qint64(1001001001001001001)
        << "eine Trillion eine Billiarde eine Billion eine Milliarde eine Million eintausendeins";
    QTest::newRow("2^63 - 1") << qint64(9223372036854775807)
                              << "neun Trillionen zweihundertdreiundzwanzig Billiarden "
                                 "dreihundertzweiundsiebzig Billionen sechsunddreißig Milliarden "
                                 "achthundertvierundfünfzig Millionen "
                                 "siebenhundertfünfundsiebzigtausendachthundertsieben";
}

// Checks each word both against the program and against the reader, so the reader is known to
// accept the exact words before it is used on other values.
void TestNumberWords::spelledOut() {
    QFETCH(qint64, value);
    QFETCH(QString, word);
    QCOMPARE(q(SpelledOutNumber(value)), word);
    // The reader used below agrees with every word of the table.
    const auto read = readNumberWord(word.toStdString());
    QVERIFY(read.has_value());
    QCOMPARE(*read, std::uint64_t(value));
}

void TestNumberWords::negativeHasNoWord() {
    // Negative values, including the smallest int64, get an empty word.
    QCOMPARE(SpelledOutNumber(-1), std::string());
    QCOMPARE(SpelledOutNumber(std::numeric_limits<std::int64_t>::min()), std::string());
}

// The reader is only a check if it refuses words that are nearly right.
void TestNumberWords::readerRejectsMisspelledWords_data() {
    // Words that are nearly right; the reader must refuse each one, or it could not catch a wrong
    // word in the tests that read back.
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << "";
    QTest::newRow("ein alone") << "ein";
    QTest::newRow("final ein") << "einhundertein";
    QTest::newRow("eins before tausend") << "einstausend";
    QTest::newRow("eins before hundert") << "einshundert";
    QTest::newRow("eins before und") << "einsundzwanzig";
    QTest::newRow("hundert without count") << "hundertzwei";
    QTest::newRow("tausend without count") << "tausendeins";
    QTest::newRow("sechszehn") << "sechszehn";
    QTest::newRow("siebenzig") << "siebenzig";
    QTest::newRow("ones after tens") << "zwanzigeins";
    QTest::newRow("und before a teen") << "einundzehn";
    QTest::newRow("space inside a compound") << "eintausend eins";
    QTest::newRow("null with more") << "null eins";
    QTest::newRow("eine with plural") << "eine Millionen";
    QTest::newRow("two with singular") << "zwei Million";
    QTest::newRow("eins as count") << "eins Millionen";
    QTest::newRow("ein as count") << "ein Million";
    QTest::newRow("null as count") << "null Millionen";
    QTest::newRow("thousand as count") << "eintausend Millionen";
    // Groups must descend: Milliarde may not follow Million.
    QTest::newRow("groups rising") << "eine Million eine Milliarde";
    QTest::newRow("group twice") << "zwei Millionen drei Millionen";
    QTest::newRow("group name alone") << "Million";
    QTest::newRow("two spaces") << "eine Million  eins";
    QTest::newRow("trailing space") << "eine Million ";
}

void TestNumberWords::readerRejectsMisspelledWords() {
    QFETCH(QString, word);
    QVERIFY(!readNumberWord(word.toStdString()).has_value());
}

// Every value below a million, which covers each form the part below a million can take.
void TestNumberWords::everyValueBelowOneMillionReadsBack() {
    // Under the sanitizers the sweep takes half a minute and finds nothing
    // the table and the random values miss; the optimised build runs it.
    if (qEnvironmentVariableIsSet("BITORAMA_SKIP_SWEEP"))
        QSKIP("the sweep runs in the optimised build");
    // Reads each word back; the first failure names the value and its word and ends the test.
    for (std::int64_t value = 0; value < 1'000'000; ++value) {
        const std::string word = SpelledOutNumber(value);
        const auto read = readNumberWord(word);
        if (!read || *read != std::uint64_t(value)) {
            QFAIL(qPrintable(QString("%1 spelled \"%2\"").arg(value).arg(q(word))));
        }
    }
}

void TestNumberWords::randomValuesReadBack() {
    // A fixed seed, so the values are the same on every run.
    std::mt19937_64 random(20240611);
    std::vector<std::uint64_t> values;
    // Every magnitude: a random mask over a random bit width.
    for (int i = 0; i < 20000; ++i) {
        // A width of 1 ... 63 keeps bit 63 clear, so every value fits in int64.
        const int width = static_cast<int>(random() % 63) + 1;
        values.push_back(random() & ((std::uint64_t(1) << width) - 1));
    }
    // Group by group, half of them zero, the rest often a lone one: the cases
    // where groups are left out or take the singular.
    for (int i = 0; i < 20000; ++i) {
        // Seven groups, the top one a single digit, as in the group patterns of the learning aids.
        std::uint64_t value = 0;
        for (int group = 0; group < 7; ++group) {
            const std::uint64_t limit = group == 0 ? 10 : 1000; // the top group is 0 ... 9
            std::uint64_t digits = 0;
            // Cases 0 and 1 leave the group zero (half the time), case 2 makes it one, and case 3
            // picks any value below limit.
            switch (random() % 4) {
            case 0:
            case 1:
                break;
            case 2:
                digits = 1;
                break;
            default:
                digits = random() % limit;
            }
            value = value * 1000 + digits;
        }
        // Values above the int64 maximum are dropped, since SpelledOutNumber takes an int64.
        if (value <= std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
            values.push_back(value);
        }
    }
    // The largest value is always read back, whatever the random values were.
    values.push_back(std::uint64_t(std::numeric_limits<std::int64_t>::max()));

    // The first value whose word does not read back to itself fails the test with that value and
    // its word.
    for (const std::uint64_t value : values) {
        const std::string word = SpelledOutNumber(std::int64_t(value));
        const auto read = readNumberWord(word);
        if (!read || *read != value) {
            QFAIL(qPrintable(QString("%1 spelled \"%2\"").arg(value).arg(q(word))));
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberWords)
#include "tst_number_words.moc"
