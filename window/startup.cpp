#include "startup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace bitorama {

namespace {

// QMessageLogContext cannot be copied; its strings are static in the caller.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// Qt may call the message handler from any thread, so everything it touches
// is behind one lock. Once released, messages go straight to the handler
// that was there before.
struct Holding {
    std::mutex lock;
    std::vector<HeldMessage> messages;
    bool released = false;
    QtMessageHandler previous = nullptr;
};

Holding& holding() {
    static Holding state;
    return state;
}

bool isSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

void failLine(const QString& reason) {
    std::fprintf(stderr, "bitorama: %s\n", qUtf8Printable(reason));
    std::fflush(stderr);
}

// The Debian package that installs a platform plugin of Qt 6.4.
QString debianPackageOf(const QString& platform) {
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("qt6-wayland");
    if (platform == QLatin1String("vnc"))
        return QStringLiteral("qt6-qpa-plugins");
    if (platform == QLatin1String("eglfs") || platform == QLatin1String("minimalegl"))
        return QStringLiteral("libqt6opengl6");
    const QStringList withGui = {QStringLiteral("xcb"), QStringLiteral("offscreen"),
                                 QStringLiteral("minimal"), QStringLiteral("linuxfb"),
                                 QStringLiteral("vkkhrdisplay")};
    return withGui.contains(platform) ? QStringLiteral("libqt6gui6") : QString();
}

// One platform Qt tried, and how it failed.
struct Attempt {
    enum Outcome { Missing, Unreachable, Failed };
    QString platform;
    Outcome outcome;
    QString display; // for xcb: the X display named in Qt's warning
};

// Qt tries the platforms in turn (WAYLAND_DISPLAY puts wayland before xcb)
// and warns for each one: not found, or found but not loaded, preceded by the
// plugin's own reason, such as an X display it could not connect to.
std::vector<Attempt> attemptsIn(const std::vector<HeldMessage>& messages) {
    static const QRegularExpression notFound(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression notLoaded(
        QStringLiteral("Could not load the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression noX(QStringLiteral("could not connect to display ?(.*)$"));
    std::vector<Attempt> attempts;
    bool xRefused = false, waylandRefused = false;
    QString xDisplay;
    for (const HeldMessage& message : messages) {
        if (const auto match = notFound.match(message.text); match.hasMatch()) {
            attempts.push_back({match.captured(1), Attempt::Missing, {}});
        } else if (const auto match = noX.match(message.text); match.hasMatch()) {
            xRefused = true;
            xDisplay = match.captured(1).trimmed();
        } else if (message.text.startsWith(QLatin1String("Failed to create wl_display"))) {
            waylandRefused = true;
        } else if (const auto match = notLoaded.match(message.text); match.hasMatch()) {
            const QString platform = match.captured(1);
            const bool unreachable =
                (platform.startsWith(QLatin1String("xcb")) && xRefused) ||
                (platform.startsWith(QLatin1String("wayland")) && waylandRefused);
            attempts.push_back(
                {platform, unreachable ? Attempt::Unreachable : Attempt::Failed, xDisplay});
            xRefused = waylandRefused = false;
            xDisplay.clear();
        }
    }
    // xcb without DISPLAY is only Qt's last resort after another platform.
    if (attempts.size() > 1)
        std::erase_if(attempts, [](const Attempt& attempt) {
            return attempt.platform == QLatin1String("xcb") &&
                   attempt.outcome == Attempt::Unreachable && attempt.display.isEmpty();
        });
    return attempts;
}

QString describe(const Attempt& attempt, const QString& available) {
    switch (attempt.outcome) {
    case Attempt::Missing: {
        const QString package = debianPackageOf(attempt.platform);
        if (!package.isEmpty())
            return QStringLiteral("das Qt-Plattform-Plugin „%1“ fehlt, es kommt mit dem "
                                  "Debian-Paket %2")
                .arg(attempt.platform, package);
        return QStringLiteral("die Qt-Plattform „%1“ gibt es nicht (vorhanden: %2)")
            .arg(attempt.platform, available);
    }
    case Attempt::Unreachable:
        if (attempt.platform.startsWith(QLatin1String("wayland"))) {
            const QString name = isSet("WAYLAND_DISPLAY") ? qEnvironmentVariable("WAYLAND_DISPLAY")
                                                          : QStringLiteral("wayland-0");
            return QStringLiteral("die Wayland-Anzeige „%1“ (WAYLAND_DISPLAY) ist nicht erreichbar")
                .arg(name);
        }
        if (attempt.display.isEmpty())
            return QStringLiteral("es gibt keine X-Anzeige, denn DISPLAY ist nicht gesetzt");
        return QStringLiteral("die X-Anzeige „%1“ ist nicht erreichbar").arg(attempt.display);
    case Attempt::Failed:
        break;
    }
    return QStringLiteral("die Qt-Plattform „%1“ ließ sich nicht starten").arg(attempt.platform);
}

// The one line for Qt's fatal message, from the warnings held back before it.
QString failure(const std::vector<HeldMessage>& messages, const QString& fatal) {
    const std::vector<Attempt> attempts = attemptsIn(messages);
    if (attempts.empty())
        return QStringLiteral("Kein Fenster möglich, Qt meldet: %1")
            .arg(fatal.section(u'\n', 0, 0).trimmed());
    static const QRegularExpression availableList(
        QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\n?$"));
    const QString available = availableList.match(fatal).captured(1);
    QStringList causes;
    for (const Attempt& attempt : attempts)
        causes << describe(attempt, available);
    // Each cause is a whole sentence; the first, after the colon, starts
    // with a capital.
    QString told = causes.join(QStringLiteral("; "));
    told[0] = told[0].toUpper();
    return QStringLiteral("Kein Fenster möglich: %1.").arg(told);
}

// Qt reports a display it cannot open with a few warnings and then a fatal
// message, after which it would abort. The warnings are kept back so that
// only one line reaches the user.
void holdingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Holding& state = holding();
    std::unique_lock guard(state.lock);
    if (state.released) {
        const QtMessageHandler previous = state.previous;
        guard.unlock();
        previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        failLine(failure(state.messages, text));
        std::_Exit(1);
    }
    state.messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

// The program's icon from its pictures in the resources, each decoded only
// when a size is asked for: Wayland and the offscreen platform never ask,
// the xcb plugin hands every size to the window manager once, in one
// property. Up to 128 pixels: window managers draw the property's pictures
// no larger, desktops take bigger ones from the icon theme the package
// installs, and the 256-pixel picture alone would hold back more memory
// while the property is built (its pixels three times over) than all the
// smaller ones together.
class IconPictures : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const auto fits = std::find_if(Sides.begin(), Sides.end(), [&](int side) {
            return side >= std::max(size.width(), size.height());
        });
        const int side = fits == Sides.end() ? Sides.back() : *fits;
        // Read as PNG and nothing else: a reader left to detect the format
        // would load every image format plugin (and libjpeg) to ask each
        // one first, which costs more memory than the pictures themselves.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/org.example.bitorama.png").arg(side),
                            QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QSize scaled = QSize(side, side).scaled(size, Qt::KeepAspectRatio);
        if (scaled.width() != side)
            reader.setScaledSize(scaled);
        return QPixmap::fromImage(reader.read());
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : Sides)
            sizes << QSize(side, side);
        return sizes;
    }
    QIconEngine* clone() const override { return new IconPictures; }

private:
    static constexpr std::array Sides = {16, 32, 48, 64, 128};
};

// Gives the application its icon once the window it watches has painted its
// first frame; on X11 that is when the pictures are decoded.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(QIcon(new IconPictures));
                deleteLater();
            });
        }
        return false;
    }
};

} // namespace

void DescribeApplication() {
    // The name is also what screen readers call the program, and the X11
    // class; the desktop entry's StartupWMClass names it. No display name:
    // Qt would append it to the window's title.
    QCoreApplication::setApplicationName(QStringLiteral("Bitorama"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BITORAMA_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Bitorama-Team"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.bitorama"));
}

bool PrepareDisplay(const QString& platformArgument, const QString& displayArgument) {
    // Qt's xcb plugin opens the display named by -display before DISPLAY.
    if (platformArgument.isEmpty() && displayArgument.isEmpty() && !isSet("QT_QPA_PLATFORM") &&
        !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        failLine(QStringLiteral(
            "Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt)."));
        return false;
    }
    Holding& state = holding();
    const std::lock_guard guard(state.lock);
    state.previous = qInstallMessageHandler(holdingHandler);
    return true;
}

void DisplayOpened() {
    Holding& state = holding();
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    {
        const std::lock_guard guard(state.lock);
        state.released = true;
        messages = std::exchange(state.messages, {});
        previous = state.previous;
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        previous(message.type, context, message.text);
    }
}

void SetWindowIconAfterFirstFrame(QWidget& window) {
    window.installEventFilter(new IconAfterFirstFrame(&window));
}

} // namespace bitorama
