// The program started as a user starts it, under a real window manager on a
// private X server (Xvfb), on screens from 1024 x 768 to 3840 x 2160 at scale
// factors from 1 to 3: in every start the whole frame, title bar and borders
// included, lies inside the available area, as the X server reports it; on
// the screen the window was drawn for it opens at its designed place and
// size. The window manager frames the window in its own time, so each row is
// started several times: BITORAMA_WM_STARTS of them (3 unless set). A start
// whose window never shows is reported with what the program was doing
// and tried once more.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Openbox = QStringLiteral("openbox");
const QString Xfwm4 = QStringLiteral("xfwm4");

QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The caller's environment on the given display, without the offscreen
// platform the window tests run on or anything else that picks a platform.
QProcessEnvironment displayEnvironment(const QString& display, const QString& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("DISPLAY", display);
    // The window managers read their settings from here: their defaults.
    environment.insert("HOME", home);
    environment.insert("XDG_CONFIG_HOME", home + "/.config");
    environment.insert("XDG_RUNTIME_DIR", home);
    environment.insert("NO_AT_BRIDGE", "1");
    return environment;
}

QString output(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

// The numbers after "=" in an xprop line such as "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 5".
QList<int> cardinals(const QString& xpropLine) {
    QList<int> numbers;
    const int equals = xpropLine.indexOf('=');
    if (equals < 0)
        return numbers;
    for (const QString& part : xpropLine.mid(equals + 1).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            return {};
        numbers.append(n);
    }
    return numbers;
}

QString described(const QRect& r) {
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A private X server with one screen, and a window manager on it. The
// server stays up between the short connections of the tools that read it
// (-noreset): a server that resets as the last one closes would refuse the
// window manager that connects just then.
class Desktop {
public:
    Desktop(const QSize& screen, const QString& home) : home_(home) {
        server_.start(tool("Xvfb"),
                      {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                       QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    }
    // The window manager ends with the X server it ran on, and a bus
    // started for it with it.
    ~Desktop() {
        stop(server_);
        if (manager_ != nullptr && !manager_->waitForFinished(5000)) {
            manager_->kill();
            manager_->waitForFinished();
        }
    }

    bool serverReady() {
        if (!server_.waitForStarted())
            return false;
        for (int look = 0; look < 200 && !server_.canReadLine(); ++look)
            server_.waitForReadyRead(100);
        display_ = ":" + QString::fromLatin1(server_.readLine()).trimmed();
        return display_.size() > 1;
    }
    QProcessEnvironment environment() const { return displayEnvironment(display_, home_); }
    QString xprop(const QStringList& arguments) const {
        return output(tool("xprop"), arguments, environment());
    }

    // Started and ready: it has announced itself on the root window.
    bool startWindowManager(const QString& name) {
        manager_ = std::make_unique<QProcess>();
        manager_->setProcessEnvironment(environment());
        manager_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (name == Xfwm4) {
            // xfwm4 reads its settings through xfconf, over a session bus.
            manager_->start(tool("dbus-run-session"),
                            {"--", "xfwm4", "--compositor=off", "--sm-client-disable"});
        } else {
            manager_->start(tool("openbox"), {"--sm-disable"});
        }
        if (!manager_->waitForStarted())
            return false;
        for (int look = 0; look < 200; ++look) {
            if (xprop({"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    bool managerRunning() const {
        return manager_ != nullptr && manager_->state() == QProcess::Running;
    }
    // Only openbox, which runs without a bus of its own, is stopped alone.
    void stopWindowManager() {
        stop(*manager_);
        manager_.reset();
    }

    QRect workArea(const QSize& screen) const {
        const QList<int> area = cardinals(xprop({"-root", "_NET_WORKAREA"}));
        if (area.size() < 4)
            return QRect(QPoint(0, 0), screen);
        return QRect(area[0], area[1], area[2], area[3]);
    }

private:
    QString home_;
    QString display_;
    QProcess server_;
    std::unique_ptr<QProcess> manager_;
};

// The client area and its frame as the X server has them.
struct Placed {
    QRect client;
    QRect frame;
    bool framed = false;
    friend bool operator==(const Placed&, const Placed&) = default;
};

Placed placedWindow(const Desktop& desktop, const QString& window) {
    Placed placed;
    const QString info = output(tool("xwininfo"), {"-id", window}, desktop.environment());
    const auto value = [&info](const char* label) {
        const QRegularExpression line(QString::fromLatin1(label) + R"(:\s*(-?\d+))");
        return line.match(info).captured(1).toInt();
    };
    placed.client = QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"),
                          value("Width"), value("Height"));
    const QList<int> extents = cardinals(desktop.xprop({"-id", window, "_NET_FRAME_EXTENTS"}));
    placed.framed = extents.size() == 4;
    placed.frame =
        placed.framed
            ? placed.client.marginsAdded(QMargins(extents[0], extents[2], extents[1], extents[3]))
            : placed.client;
    return placed;
}

// What can be told of a started program whose window never showed: whether
// it still runs, how much processor time it has taken and where it waits,
// and the windows of its class, mapped or not.
QString missingWindow(const Desktop& desktop, const QString& name, const QProcess& program) {
    if (program.state() != QProcess::Running)
        return QString("%1 ended with status %2").arg(name).arg(program.exitCode());
    QStringList told;
    const QString proc = QString("/proc/%1/").arg(program.processId());
    QFile stat(proc + "stat");
    if (stat.open(QIODevice::ReadOnly)) {
        // Fields after the command's closing parenthesis: state is the
        // first, user and system ticks the 12th and 13th.
        const QString line = QString::fromLatin1(stat.readAll());
        const QStringList fields =
            line.mid(line.lastIndexOf(')') + 2).split(' ', Qt::SkipEmptyParts);
        if (fields.size() > 12)
            told << QString("state %1, %2 + %3 ticks of processor time")
                        .arg(fields[0], fields[11], fields[12]);
    }
    // The kernel function each thread sleeps in.
    QStringList threads;
    for (const QString& task : QDir(proc + "task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(proc + "task/" + task + "/wchan");
        if (wchan.open(QIODevice::ReadOnly))
            threads << task + " " + QString::fromLatin1(wchan.readAll());
    }
    told << "threads waiting in: " + threads.join(", ");
    if (!desktop.managerRunning())
        told << "the window manager has ended";
    const QStringList windows =
        output(tool("xdotool"), {"search", "--classname", "^" + name + "$"}, desktop.environment())
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& window : windows) {
        const QString info = output(tool("xwininfo"), {"-id", window}, desktop.environment());
        static const QRegularExpression interesting(
            R"(Map State: \w+|Width: \d+|Height: \d+|Absolute upper-left [XY]: +-?\d+)");
        QStringList parts;
        for (auto match = interesting.globalMatch(info); match.hasNext();)
            parts << match.next().captured(0);
        told << QString("window %1: %2").arg(window, parts.join(", "));
    }
    if (windows.isEmpty())
        told << "no window of its class";
    return name + " shows no window: " + told.join("; ");
}

int startsPerRow() {
    bool ok = false;
    const int starts = qEnvironmentVariableIntValue("BITORAMA_WM_STARTS", &ok);
    return ok && starts > 0 ? starts : 3;
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void frameOpensInsideTheWorkArea_data();
    void frameOpensInsideTheWorkArea();

private:
    QTemporaryDir home_;
};

void TestWindowManager::initTestCase() {
    for (const char* needed : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"}) {
        if (tool(needed).isEmpty())
            QSKIP(qPrintable(QString("needs %1 (scripts/test installs it)").arg(needed)));
    }
    QVERIFY(home_.isValid());
}

void TestWindowManager::frameOpensInsideTheWorkArea_data() {
    QTest::addColumn<QString>("manager");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("late"); // the window manager starts once the window is shown
    QTest::addColumn<bool>("designed");

    const auto row = [](const QString& manager, QSize screen, const char* scale,
                        bool late = false) {
        const bool designed = screen == QSize(1920, 1080) && QByteArray(scale) == "1";
        QTest::addRow("%s %dx%d at %s%s", qPrintable(manager), screen.width(), screen.height(),
                      scale, late ? ", framed late" : "")
            << manager << screen << QString::fromLatin1(scale) << late << designed;
    };
    for (const char* scale : {"1", "1.5", "3"})
        row(Openbox, {1024, 768}, scale);
    for (const char* scale : {"1", "1.25", "1.75"})
        row(Openbox, {1366, 768}, scale);
    for (const char* scale : {"1", "1.25", "1.5", "2", "3"})
        row(Openbox, {1920, 1080}, scale);
    for (const char* scale : {"1.5", "1.75", "2", "3"})
        row(Openbox, {2560, 1440}, scale);
    for (const char* scale : {"1.75", "2", "3"})
        row(Openbox, {3840, 2160}, scale);
    row(Openbox, {2560, 1440}, "2", true);
    row(Openbox, {1366, 768}, "1", true);
    row(Openbox, {1920, 1080}, "1", true);

    row(Xfwm4, {1920, 1080}, "1");
    row(Xfwm4, {1024, 768}, "1.25");
    row(Xfwm4, {1366, 768}, "1.5");
    row(Xfwm4, {2560, 1440}, "2");
    row(Xfwm4, {3840, 2160}, "3");
}

void TestWindowManager::frameOpensInsideTheWorkArea() {
    QFETCH(QString, manager);
    QFETCH(QSize, screen);
    QFETCH(QString, scale);
    QFETCH(bool, late);
    QFETCH(bool, designed);
    if (manager == Xfwm4 && (tool("xfwm4").isEmpty() || tool("dbus-run-session").isEmpty()))
        QSKIP("needs xfwm4 and dbus-run-session");

    Desktop desktop(screen, home_.path());
    QVERIFY(desktop.serverReady());
    if (!late)
        QVERIFY(desktop.startWindowManager(manager));
    const QRect workArea = desktop.workArea(screen);

    // Every start is tried and reported; the row fails on any start whose
    // frame left the work area.
    QStringList outside;
    const int starts = startsPerRow();
    for (int start = 1; start <= starts; ++start) {
        const QString name = QString("bitorama-wm-%1").arg(start);
        QProcessEnvironment environment = desktop.environment();
        environment.insert("QT_SCALE_FACTOR", scale);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);

        // A start whose window does not show within 30 s is told of and
        // tried once more; a second such start fails the row.
        QString window;
        for (int attempt = 1; attempt <= 2 && window.isEmpty(); ++attempt) {
            if (attempt > 1) {
                qWarning("%s", qPrintable(missingWindow(desktop, name, program)));
                stop(program);
            }
            program.start(QStringLiteral(BITORAMA_EXECUTABLE), {"-name", name});
            QVERIFY(program.waitForStarted());
            for (int look = 0; look < 300 && window.isEmpty(); ++look) {
                QTest::qWait(100);
                window = output(tool("xdotool"),
                                {"search", "--onlyvisible", "--classname", "^" + name + "$"},
                                desktop.environment())
                             .section('\n', 0, 0);
            }
        }
        QVERIFY2(!window.isEmpty(), qPrintable(missingWindow(desktop, name, program)));
        if (late)
            QVERIFY(desktop.startWindowManager(manager));

        // Framed, and left where it is for a while: the window has settled.
        Placed placed = placedWindow(desktop, window);
        int steady = 0;
        for (int look = 0; look < 150 && steady < 15; ++look) {
            QTest::qWait(100);
            const Placed now = placedWindow(desktop, window);
            steady = now == placed && now.framed ? steady + 1 : 0;
            placed = now;
        }
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY2(steady >= 15, qPrintable("never settled: " + described(placed.frame)));
        qInfo("start %d: frame %s, client %s", start, qPrintable(described(placed.frame)),
              qPrintable(described(placed.client)));
        if (!workArea.contains(placed.frame))
            outside.append(QString("start %1: %2").arg(start).arg(described(placed.frame)));
        if (designed) {
            QCOMPARE(placed.frame.topLeft(), QPoint(70, 233));
            QCOMPARE(placed.client.size(), QSize(1533, 469));
        }

        stop(program);
        if (late)
            desktop.stopWindowManager();
    }
    QVERIFY2(outside.isEmpty(), qPrintable(QString("%1 of %2 starts with the frame outside %3: %4")
                                               .arg(outside.size())
                                               .arg(starts)
                                               .arg(described(workArea), outside.join("; "))));
}

QTEST_GUILESS_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
