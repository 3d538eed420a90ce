// Loaded with LD_PRELOAD into a Qt Widgets program by bitorama_startup, the
// same way into bitorama and into the floor program. When the environment
// variable BITORAMA_FRAME_FD names an inherited socket, it reports the moment
// the first frame of the program's window is complete (painted and flushed),
// waits until the launcher has read the process's memory figures from /proc,
// and ends the event loop. Without the variable it does nothing.
//
// It hooks no function: Q_COREAPP_STARTUP_FUNCTION registers a routine that
// QCoreApplication runs from its constructor, and that routine installs a
// FrameWatch as application event filter. The program itself carries no
// benchmark code.

#include "../frame_watch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

// Under callgrind the counts up to the first frame are written out on their
// own (bench/breakdown.sh reads them); natively the request is a few
// instructions that do nothing.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BITORAMA_DUMP_FIRST_FRAME() CALLGRIND_DUMP_STATS_AT("first frame")
#else
#define BITORAMA_DUMP_FIRST_FRAME()
#endif

namespace {

constexpr const char* FdVariable = "BITORAMA_FRAME_FD";

bitorama::bench::FrameWatch* watch = nullptr;

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

void waitForLauncher(int fd) {
    char ack = 0;
    while (::read(fd, &ack, 1) < 0 && errno == EINTR) {
    }
}

void reportFirstFrame() {
    const char* fdText = std::getenv(FdVariable);
    if (fdText == nullptr || *fdText == '\0')
        return;
    const int fd = std::atoi(fdText);
    // Nothing the program starts inherits the socket or the shim.
    qunsetenv(FdVariable);
    qunsetenv("LD_PRELOAD");
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    auto* app = QCoreApplication::instance();
    watch = new bitorama::bench::FrameWatch(
        [fd, app](const bitorama::bench::Frame& frame) {
            timespec now{};
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            BITORAMA_DUMP_FIRST_FRAME();
            app->removeEventFilter(watch);

            char line[128];
            const int length = std::snprintf(line, sizeof line, "frame %lld %ld %d %d %d\n",
                                             static_cast<long long>(now.tv_sec), now.tv_nsec,
                                             frame.windowSize.width(), frame.windowSize.height(),
                                             frame.paintedWidgets);
            if (writeAll(fd, line, static_cast<std::size_t>(length)))
                waitForLauncher(fd);
            ::close(fd);
            // Queued, so that it also ends a loop that has not started yet.
            QMetaObject::invokeMethod(
                app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        app);
    app->installEventFilter(watch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportFirstFrame)
