// Starting the program from the command line, as a separate process: help,
// version and mistakes without any display; a start that cannot open a
// window ends with one German line naming the cause and status 1, never an
// abort with a core dump; and on a real X server the window carries the
// program's class and icon, with Qt's own options passed through.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each field is filled by run. exitCode stays -1 when the child outlived the time limit and was
// killed, or ended abnormally rather than through a normal exit. A test expecting 0, 1 or 2
// therefore fails in both cases. errorLines is standard error split at newlines with empty pieces
// dropped, so a trailing newline never counts as a line.
struct Outcome {
    int exitCode = -1;
    QString out;
    QStringList errorLines;
};

// The caller's environment without anything that names a display or a
// platform. XDG_RUNTIME_DIR is set, as in every desktop session; without it
// libwayland prints a line of its own.
QProcessEnvironment bareEnvironment(const QString& runtimeDir) {
    // Starting from the test's own environment keeps variables such as PATH and HOME for the
    // child. Only the variables that choose a display, a platform, a plugin folder or Qt's logging
    // are removed, so the child cannot reach the session's display or another plugin folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_PLUGIN_PATH",
          "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_DEBUG_PLUGINS", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    // Every child shares the test object's temporary directory, which exists until the test object
    // is destroyed.
    environment.insert("XDG_RUNTIME_DIR", runtimeDir);
    return environment;
}

// Settings written "NAME=value" onto the bare environment.
QProcessEnvironment environmentWith(const QString& runtimeDir, const QStringList& settings) {
    QProcessEnvironment environment = bareEnvironment(runtimeDir);
    // Each setting is split at its first '='. section('=', 1) keeps everything after it, so
    // "A=b=c" sets A to "b=c", and a setting without '=' gets an empty value. Later settings
    // replace earlier ones and anything left from the bare environment.
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    return environment;
}

// Starts the program, waits up to 30 s for it to end and collects both output channels, which
// QProcess keeps separate by default.
Outcome run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome outcome;
    // A program that opened a window would still be running here.
    if (!process.waitForFinished(30000)) {
        // After the kill, the process is waited for so it is reaped before the QProcess is
        // destroyed; the default Outcome, with exit code -1 and no output, is returned.
        process.kill();
        process.waitForFinished();
        return outcome;
    }
    // exitCode() only means something after a normal exit; a crash leaves -1 in place.
    if (process.exitStatus() == QProcess::NormalExit)
        outcome.exitCode = process.exitCode();
    // Both channels are read only after the process has ended, so nothing is read while the child
    // still writes.
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.errorLines =
        QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    return outcome;
}

// Runs a tool to its end and returns its standard output.
QString toolOutput(const QString& tool, const QStringList& arguments,
                   const QProcessEnvironment& environment) {
    // The exit code and standard error are dropped. A tool that fails or runs past the time limit
    // yields an empty string, which callers test for.
    return run(tool, arguments, environment).out;
}

bool waylandPluginInstalled() {
    // Looks for a file matching libqwayland* in the platform folder of the Qt the test runs
    // against. The answer chooses which cause the Wayland rows expect.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}).isEmpty();
}

// The child must have written exactly one error line, beginning with the program's name and
// containing every mention as a substring. A failure prints the line and, for a mention, which one
// is lacking.
void verifyOneLine(const Outcome& outcome, const QStringList& mentions) {
    QCOMPARE(outcome.errorLines.size(), 1);
    const QString& line = outcome.errorLines.first();
    QVERIFY2(line.startsWith("bitorama: "), qPrintable(line));
    for (const QString& mention : mentions)
        QVERIFY2(line.contains(mention), qPrintable(line + "\n  lacks: " + mention));
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void commandLineNeedsNoDisplay_data();
    void commandLineNeedsNoDisplay();
    void failedStartNamesTheCause_data();
    void failedStartNamesTheCause();
    void missingPluginNamesItsPackage_data();
    void missingPluginNamesItsPackage();
    void windowCarriesDesktopIdentity();
    void qtWarningsReachTheTerminal();
    void qtOptionsReachQtWithoutDisplayVariable();

private:
    // A single directory made for the test object and used as XDG_RUNTIME_DIR by every child it
    // starts.
    QTemporaryDir runtimeDir_;
};

// Help and version end with status 0 and print text whose start is given. Every mistake ends with
// status 2, prints nothing on standard output and writes one error line containing the given
// phrase. In the "-x --help" row the unknown option wins, so no help is printed. In "help after Qt
// options", the Qt options with their values come before -help and do not hide it.
void TestStartup::commandLineNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    const QString help = "Aufruf: bitorama [OPTION …]\n";
    // The version string is joined at compile time from the BITORAMA_VERSION macro.
    const QString version = "bitorama " BITORAMA_VERSION "\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QString();
    QTest::newRow("help after Qt options")
        << QStringList{"-style", "fusion", "-reverse", "-stylesheet=none.qss", "-help"} << 0 << help
        << QString();
    QTest::newRow("unknown long option")
        << QStringList{"--farbe"} << 2 << QString() << "Unbekannte Option „--farbe“.";
    QTest::newRow("unknown short option")
        << QStringList{"-x", "--help"} << 2 << QString() << "Unbekannte Option „-x“.";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << 2 << QString() << "Der Option „-platform“ fehlt der Wert.";
    QTest::newRow("Qt option with its value after '='")
        << QStringList{"-platform=xcb"} << 2 << QString()
        << "Die Option „-platform“ erwartet ihren Wert als nächstes Argument.";
    QTest::newRow("value given to --version") << QStringList{"--version=2"} << 2 << QString()
                                              << "Die Option „--version“ erwartet keinen Wert.";
    QTest::newRow("stray argument")
        << QStringList{"zahlen.txt"} << 2 << QString() << "Unerwartetes Argument „zahlen.txt“.";
}

// With no display variable set the program could not open a window; with
// the offscreen platform it could, and would then not end by itself.
void TestStartup::commandLineNeedsNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // Each row runs twice, first with no platform setting and then with the offscreen platform;
    // the empty QString stands for "no setting".
    for (const QString& platform : {QString(), QStringLiteral("QT_QPA_PLATFORM=offscreen")}) {
        const QStringList settings = platform.isEmpty() ? QStringList() : QStringList{platform};
        const Outcome outcome = run(QStringLiteral(BITORAMA_EXECUTABLE), arguments,
                                    environmentWith(runtimeDir_.path(), settings));
        QCOMPARE(outcome.exitCode, exitCode);
        // Where no output is expected, standard output must be empty. Otherwise only its start is
        // compared, because the help text goes on past its first line.
        if (output.isEmpty()) {
            QCOMPARE(outcome.out, QString());
        } else {
            QVERIFY2(outcome.out.startsWith(output), qPrintable(outcome.out));
        }
        if (error.isEmpty()) {
            QCOMPARE(outcome.errorLines, QStringList());
        } else {
            // Every mistake's line must also point the user to "bitorama --help".
            verifyOneLine(outcome, {error, "bitorama --help"});
        }
    }

    // Only the help rows get a third run; it checks that the option list names the program's own
    // options as well as the Qt options -platform and -style.
    if (output.startsWith("Aufruf")) {
        const Outcome outcome = run(QStringLiteral(BITORAMA_EXECUTABLE), arguments,
                                    bareEnvironment(runtimeDir_.path()));
        for (const char* option : {"-h, --help", "-v, --version", "-platform", "-style"})
            QVERIFY2(outcome.out.contains(QString::fromUtf8(option)), option);
    }
}

// Each row gives environment settings, arguments and the substrings the single error line must
// contain. The test checks status 1 for all rows.
void TestStartup::failedStartNamesTheCause_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("mentions");

    // With Qt's Wayland plugin the socket is found missing; without it the
    // plugin is (the test below covers that case on purpose).
    const QString nowhere = "bitorama-test-nowhere";
    // With the plugin present, the expected cause names the socket "bitorama-test-nowhere".
    // Without it, the cause is the missing plugin with its package name.
    const QStringList waylandCause = waylandPluginInstalled()
                                         ? QStringList{"Wayland-Anzeige „" + nowhere +
                                                       "“ (WAYLAND_DISPLAY) ist nicht erreichbar"}
                                         : QStringList{"„wayland“ fehlt", "qt6-wayland"};

    QTest::newRow("no display variables")
        << QStringList() << QStringList()
        << QStringList{"Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY"};
    QTest::newRow("unreachable X display")
        << QStringList{"DISPLAY=:9731"} << QStringList()
        << QStringList{"Kein Fenster möglich: Die X-Anzeige „:9731“ ist nicht erreichbar."};
    QTest::newRow("unreachable X display named with -display")
        << QStringList() << QStringList{"-platform", "xcb", "-display", ":9732"}
        << QStringList{"Die X-Anzeige „:9732“ ist nicht erreichbar."};
    // -display without -platform is expected to end in the X display message, with the full
    // prefix.
    QTest::newRow("unreachable X display named with -display alone")
        << QStringList() << QStringList{"-display", ":9736"}
        << QStringList{"Kein Fenster möglich: Die X-Anzeige „:9736“ ist nicht erreichbar."};
    QTest::newRow("xcb asked for without DISPLAY")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList()
        << QStringList{"Kein Fenster möglich: Es gibt keine X-Anzeige, denn DISPLAY ist nicht "
                       "gesetzt."};
    QTest::newRow("unknown platform named with -platform")
        << QStringList() << QStringList{"-platform", "foo"}
        << QStringList{"Kein Fenster möglich: Die Qt-Plattform „foo“ gibt es nicht (vorhanden: ",
                       "offscreen", "xcb"};
    // Even with DISPLAY also set, the expected cause is the unknown platform, not the X display.
    QTest::newRow("unknown platform in QT_QPA_PLATFORM")
        << QStringList{"QT_QPA_PLATFORM=foo", "DISPLAY=:9733"} << QStringList()
        << QStringList{"Kein Fenster möglich: Die Qt-Plattform „foo“ gibt es nicht"};
    QTest::newRow("unreachable Wayland display only")
        << QStringList{"WAYLAND_DISPLAY=" + nowhere} << QStringList() << waylandCause;
    QTest::newRow("wayland asked for, unreachable Wayland display")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=" + nowhere} << QStringList()
        << waylandCause;
    // Both causes must appear on the one line, the Wayland cause first, then the X display after
    // "; ".
    QTest::newRow("Wayland and X display both unreachable")
        << QStringList{"WAYLAND_DISPLAY=" + nowhere, "DISPLAY=:9734"} << QStringList()
        << (waylandCause + QStringList{"; die X-Anzeige „:9734“ ist nicht erreichbar."});
}

void TestStartup::failedStartNamesTheCause() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, mentions);

    const Outcome outcome = run(QStringLiteral(BITORAMA_EXECUTABLE), arguments,
                                environmentWith(runtimeDir_.path(), settings));
    // Status 1 separates a start that could not open a window from a command-line mistake, which
    // ends with 2.
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QString());
    verifyOneLine(outcome, mentions);
}

void TestStartup::missingPluginNamesItsPackage_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("mentions");

    QTest::newRow("Wayland session without the Wayland plugin")
        << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList()
        << QStringList{"Kein Fenster möglich: Das Qt-Plattform-Plugin „wayland“ fehlt, es kommt "
                       "mit dem Debian-Paket qt6-wayland."};
    QTest::newRow("wayland asked for without the Wayland plugin")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:9735"}
        << QStringList() << QStringList{"„wayland“ fehlt", "Debian-Paket qt6-wayland."};
    QTest::newRow("vnc asked for without its plugin")
        << QStringList() << QStringList{"-platform", "vnc"}
        << QStringList{"„vnc“ fehlt", "Debian-Paket qt6-qpa-plugins."};
}

// A copy of the program beside a qt.conf whose plugin folder offers only
// the xcb and offscreen platforms: a system without the other plugins.
void TestStartup::missingPluginNamesItsPackage() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, mentions);

    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    // The copy is named bitorama, the same name the expected error prefix begins with.
    const QString program = copy.filePath("bitorama");
    QVERIFY(QFile::copy(QStringLiteral(BITORAMA_EXECUTABLE), program));
    QVERIFY(QDir(copy.path()).mkpath("plugins/platforms"));
    const QString installed = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
    // Only the xcb and offscreen plugins are linked into the private folder. If either is not
    // installed, the link fails and so does the test.
    for (const char* plugin : {"libqxcb.so", "libqoffscreen.so"})
        QVERIFY(QFile::link(installed + plugin, copy.filePath("plugins/platforms/") + plugin));
    QFile configuration(copy.filePath("qt.conf"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    // The qt.conf beside the copied executable points its plugin path at the private folder by
    // absolute path.
    configuration.write("[Paths]\nPlugins=" + copy.filePath("plugins").toUtf8() + "\n");
    configuration.close();

    // The temporary folder, copy included, is removed when copy goes out of scope after this run.
    const Outcome outcome = run(program, arguments, environmentWith(runtimeDir_.path(), settings));
    QCOMPARE(outcome.exitCode, 1);
    verifyOneLine(outcome, mentions);
}

// On a private Xvfb: the window's X11 class is the one the desktop entry
// names in StartupWMClass, it gets the icon in its sizes, and Qt's own
// options reach Qt (-name becomes the class's instance part).
void TestStartup::windowCarriesDesktopIdentity() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    const QString xprop = QStandardPaths::findExecutable("xprop");
    // The test is skipped, not failed, when any of the three tools is absent.
    if (xvfb.isEmpty() || xdotool.isEmpty() || xprop.isEmpty())
        QSKIP("needs Xvfb, xdotool and xprop (scripts/test installs them)");

    QProcess server;
    // -displayfd 1 lets Xvfb choose a free display number and write it on standard output;
    // -nolisten tcp accepts only local connections.
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1600x900x24"});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    // The number Xvfb wrote gets a leading colon, for example "5" becomes ":5".
    const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();
    QProcessEnvironment environment = environmentWith(runtimeDir_.path(), {"DISPLAY=" + display});

    QProcess program;
    program.setProcessEnvironment(environment);
    // -name sets the instance part of the window's class. -style and -reverse are Qt options that
    // must pass through without stopping the program.
    program.start(QStringLiteral(BITORAMA_EXECUTABLE),
                  {"-name", "bitorama-test", "-style", "fusion", "-reverse"});
    QVERIFY(program.waitForStarted());

    // --sync makes xdotool wait until a window whose class name matches exactly exists; the first
    // output line is its id. run's 30 s limit bounds that wait.
    const QString window =
        toolOutput(xdotool, {"search", "--sync", "--classname", "^bitorama-test$"}, environment)
            .section('\n', 0, 0);
    QVERIFY2(!window.isEmpty(), qPrintable(program.readAllStandardError()));
    // The window must belong to a program that is still running, not one that printed an error and
    // left.
    QCOMPARE(program.state(), QProcess::Running);

    QFile entry(QStringLiteral(BITORAMA_DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    // MultilineOption makes ^ and $ match at each line of the desktop entry, so the StartupWMClass
    // line is found anywhere in the file.
    const QString wmClass =
        QRegularExpression("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()))
            .captured(1);
    QVERIFY(!wmClass.isEmpty());
    // xprop prints the instance part first, then the class, each quoted.
    QCOMPARE(toolOutput(xprop, {"-id", window, "WM_CLASS"}, environment).trimmed(),
             QString("WM_CLASS(STRING) = \"bitorama-test\", \"%1\"").arg(wmClass));

    // The icon follows the first frame, in each size a window manager draws
    // from it; larger ones come from the icon theme.
    QString icon;
    // -len 1000000 lets xprop print the whole icon property instead of cutting it short. The
    // property is polled for up to 20 s until the 128-pixel icon appears.
    QTRY_VERIFY_WITH_TIMEOUT(
        (icon = toolOutput(xprop, {"-len", "1000000", "-id", window, "_NET_WM_ICON"}, environment))
            .contains("Icon (128 x 128)"),
        20000);
    for (const int side : {16, 32, 48, 64})
        QVERIFY2(icon.contains(QString("Icon (%1 x %1)").arg(side)),
                 qPrintable(QString::number(side)));
    // Exactly five sizes, 16, 32, 48, 64 and 128, and no others.
    QCOMPARE(icon.count("Icon ("), 5);

    // The program is killed and waited for before Xvfb is stopped, so it ends while its display
    // still exists.
    program.kill();
    program.waitForFinished();
    server.terminate();
    server.waitForFinished();
}

// Qt's warnings while the window opens are held back until it is open, and
// then shown as usual: an unknown style is named on standard error.
void TestStartup::qtWarningsReachTheTerminal() {
    QProcess program;
    program.setProcessEnvironment(
        environmentWith(runtimeDir_.path(), {"QT_QPA_PLATFORM=offscreen"}));
    // "keinstil" is a style name that must not exist, so Qt warns about it.
    program.start(QStringLiteral(BITORAMA_EXECUTABLE), {"-style", "keinstil"});
    QVERIFY(program.waitForStarted());
    QByteArray error;
    // Standard error is accumulated across polls, because each read consumes what it returns and
    // the warning may arrive in pieces.
    QTRY_VERIFY_WITH_TIMEOUT((error += program.readAllStandardError()).contains("'keinstil'"),
                             20000);
    QVERIFY2(error.contains("invalid style override"), error.constData());
    QCOMPARE(program.state(), QProcess::Running); // a warning, no reason to stop
    program.kill();
    program.waitForFinished();
}

// On a private Xvfb with DISPLAY unset: -display names the X display as it
// does for Qt, and -qwindowgeometry gives the window its place and size.
void TestStartup::qtOptionsReachQtWithoutDisplayVariable() {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty())
        QSKIP("needs Xvfb and xdotool (scripts/test installs them)");

    QProcess server;
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1600x900x24"});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = ":" + QString::fromLatin1(server.readLine()).trimmed();

    QProcess program;
    // The bare environment leaves DISPLAY unset, so only -display can name the X server.
    program.setProcessEnvironment(bareEnvironment(runtimeDir_.path()));
    program.start(
        QStringLiteral(BITORAMA_EXECUTABLE),
        {"-display", display, "-name", "bitorama-options", "-qwindowgeometry", "700x500+30+40"});
    QVERIFY(program.waitForStarted());

    // The tools, unlike the program, find the server through DISPLAY.
    const QProcessEnvironment tools = environmentWith(runtimeDir_.path(), {"DISPLAY=" + display});
    const QString window =
        toolOutput(xdotool, {"search", "--sync", "--classname", "^bitorama-options$"}, tools)
            .section('\n', 0, 0);
    QVERIFY2(!window.isEmpty(), qPrintable(program.readAllStandardError()));
    QCOMPARE(program.state(), QProcess::Running);
    QString geometry;
    // The size is polled for up to 20 s; the last xdotool output appears in the failure message.
    QTRY_VERIFY2_WITH_TIMEOUT((geometry = toolOutput(xdotool, {"getwindowgeometry", window}, tools))
                                  .contains("Geometry: 700x500"),
                              qPrintable(geometry), 20000);
    // The position is checked once, after the size has matched.
    QVERIFY2(geometry.contains("Position: 30,40"), qPrintable(geometry));

    program.kill();
    program.waitForFinished();
    server.terminate();
    server.waitForFinished();
}

// The test process needs no display and creates no GUI application; only the programs it starts
// and Xvfb use one.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
