#include "startup.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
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

std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

bool isSet(const char* name) {
    return !qEnvironmentVariableIsEmpty(name);
}

QString displayName() {
    if (isSet("QT_QPA_PLATFORM"))
        return QStringLiteral("QT_QPA_PLATFORM=") + qEnvironmentVariable("QT_QPA_PLATFORM");
    QStringList names;
    if (isSet("WAYLAND_DISPLAY"))
        names << QStringLiteral("WAYLAND_DISPLAY=") + qEnvironmentVariable("WAYLAND_DISPLAY");
    if (isSet("DISPLAY"))
        names << QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
    return names.join(QStringLiteral(", "));
}

void failLine(const QString& reason) {
    std::fprintf(stderr, "bitorama: %s\n", qUtf8Printable(reason));
    std::fflush(stderr);
}

// Qt reports a display it cannot open with a few warnings and then a fatal
// message, after which it would abort. The warnings are kept back so that
// only one line reaches the user.
void holdingHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        failLine(QStringLiteral("Die Anzeige (%1) lässt sich nicht öffnen, kein Fenster möglich.")
                     .arg(displayName()));
        std::_Exit(1);
    }
    heldMessages().push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

bool PrepareDisplay() {
    if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        failLine(QStringLiteral(
            "Keine grafische Anzeige gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt)."));
        return false;
    }
    previousHandler() = qInstallMessageHandler(holdingHandler);
    return true;
}

void DisplayOpened() {
    qInstallMessageHandler(previousHandler());
    for (const HeldMessage& message : heldMessages()) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages().clear();
}

} // namespace bitorama
