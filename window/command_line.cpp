#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace bitorama {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the xcb platform
// plugin read them (with one dash or two). Those in the first list take a
// value as the next argument; only -style and -stylesheet also take it
// after '=', Qt ignores the others written that way.
const char* const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual"};
const char* const QtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb"};

void print(std::FILE* stream, const QString& text) {
    std::fputs(qUtf8Printable(text), stream);
    std::fflush(stream);
}

QString helpText() {
    return QStringLiteral(
        "Aufruf: bitorama [OPTION …]\n"
        "\n"
        "Bitorama – Bits, große Zahlen und Teilbarkeitsregeln. 63 Bits ein- und\n"
        "ausschalten, die Zahl in Dreiergruppen, hexadezimal und in Worten lesen\n"
        "und auf Teilbarkeit durch 2 bis 10 prüfen.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help       diese Hilfe zeigen und beenden\n"
        "  -v, --version    die Versionsnummer zeigen und beenden\n"
        "\n"
        "Die Optionen von Qt wie -platform NAME, -display ANZEIGE, -style NAME,\n"
        "-stylesheet DATEI oder -qwindowgeometry BREITExHÖHE+X+Y gehen an Qt weiter.\n");
}

// The argument as the user typed it for an option the parser names.
QString typedOption(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        argument = argument.left(argument.indexOf(u'='));
        QString bare = argument;
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (bare == name)
            return argument;
    }
    return QStringLiteral("-") + name;
}

// A Qt option other than -style and -stylesheet written as -option=value.
QString valueAfterEquals(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        QString option = argument.left(argument.indexOf(u'='));
        if (option == argument || !option.startsWith(u'-'))
            continue;
        const QString bare = option.mid(option.startsWith(QLatin1String("--")) ? 2 : 1);
        if (bare == QLatin1String("style") || bare == QLatin1String("stylesheet"))
            continue;
        for (const char* name : QtOptionsWithValue)
            if (bare == QLatin1String(name))
                return option;
    }
    return {};
}

// QCommandLineParser's error texts are English; the German line names the
// same fault. Its texts quote the option between apostrophes.
QString mistake(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QStringLiteral("Unbekannte Option „%1“.")
            .arg(typedOption(arguments, unknown.first()));
    const QString error = parser.errorText();
    const QString option = error.section(u'\'', 1, 1);
    if (error.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("Der Option „%1“ fehlt der Wert.").arg(option);
    if (error.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("Die Option „%1“ erwartet keinen Wert.").arg(option);
    return QStringLiteral("Die Befehlszeile ist fehlerhaft (%1).").arg(error);
}

} // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are words after a single dash, so ours are read that way too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char* name : QtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    CommandLine result;
    if (const QString joined = valueAfterEquals(arguments); !joined.isEmpty()) {
        print(stderr, QStringLiteral("bitorama: Die Option „%1“ erwartet ihren Wert als nächstes "
                                     "Argument. Hilfe: bitorama --help\n")
                          .arg(joined));
        result.exitCode = 2;
    } else if (!parser.parse(arguments)) {
        print(stderr, QStringLiteral("bitorama: %1 Hilfe: bitorama --help\n")
                          .arg(mistake(parser, arguments)));
        result.exitCode = 2;
    } else if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
              QStringLiteral("bitorama: Unerwartetes Argument „%1“. Hilfe: bitorama --help\n")
                  .arg(parser.positionalArguments().first()));
        result.exitCode = 2;
    } else if (parser.isSet(help)) {
        print(stdout, helpText());
        result.exitCode = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("bitorama %1\n").arg(QStringLiteral(BITORAMA_VERSION)));
        result.exitCode = 0;
    } else {
        result.platform = parser.value(QStringLiteral("platform"));
        result.display = parser.value(QStringLiteral("display"));
    }
    return result;
}

} // namespace bitorama
