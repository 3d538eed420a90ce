// Opening and closing the window many times in one process: whatever a
// window leaves behind when it is deleted shows up as growth per round.
//
//   open_close [ROUNDS]          (200 by default)
//
// One round creates a TForm1, shows it, runs the event loop until its first
// frame is painted and flushed, and deletes it again. After rounds 10, 50,
// 100, 200 (and the last) the program prints the resident set (VmRSS), its
// peak (VmHWM), the proportional set (Pss) and the bytes malloc has handed
// out and not got back; at the end it prints the growth per round between
// round 10, the end of the warm-up, and the last round. Runs on the
// offscreen platform unless QT_QPA_PLATFORM names another one.

#include "frame_watch.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int WarmUpRounds = 10;

struct Memory {
    long rssKiB = 0;
    long hwmKiB = 0;
    long pssKiB = 0;
    std::size_t heapBytes = 0; // handed out by malloc and not freed
};

// The value in KiB of the line "key:   N kB" of a /proc file.
long procField(const char* path, const std::string& key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, key.size(), key) == 0 && line[key.size()] == ':') {
            std::istringstream value(line.substr(key.size() + 1));
            long kib = 0;
            value >> kib;
            return kib;
        }
    }
    return -1;
}

Memory readMemory() {
    Memory m;
    m.rssKiB = procField("/proc/self/status", "VmRSS");
    m.hwmKiB = procField("/proc/self/status", "VmHWM");
    m.pssKiB = procField("/proc/self/smaps_rollup", "Pss");
    m.heapBytes = mallinfo2().uordblks;
    return m;
}

bool isReportRound(int round, int rounds) {
    return round == 10 || round == 50 || round == 100 || round == 200 || round == rounds;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: open_close [ROUNDS]\n");
        return 2;
    }

    QApplication app(argc, argv);
    int frames = 0;
    bitorama::bench::FrameWatch watch([&frames](const bitorama::bench::Frame&) { ++frames; });
    app.installEventFilter(&watch);

    std::printf("%6s %10s %10s %10s %10s\n", "round", "VmRSS kB", "VmHWM kB", "Pss kB", "heap kB");
    Memory warm;
    Memory last;
    for (int round = 1; round <= rounds; ++round) {
        auto form = std::make_unique<TForm1>();
        const int framesBefore = frames;
        form->show();
        QElapsedTimer timer;
        timer.start();
        while (frames == framesBefore) {
            if (timer.elapsed() > 10000) {
                std::fprintf(stderr, "open_close: no frame within 10 s in round %d\n", round);
                return 1;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        form.reset();
        // What the deletion posted (deferred deletes, focus changes) runs now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();

        if (round == WarmUpRounds)
            warm = readMemory();
        if (isReportRound(round, rounds)) {
            last = readMemory();
            std::printf("%6d %10ld %10ld %10ld %10zu\n", round, last.rssKiB, last.hwmKiB,
                        last.pssKiB, last.heapBytes / 1024);
        }
    }

    if (rounds > WarmUpRounds) {
        const double span = rounds - WarmUpRounds;
        const double heapGrowth =
            (static_cast<double>(last.heapBytes) - static_cast<double>(warm.heapBytes)) / span;
        std::printf(
            "growth per round after round %d: VmRSS %.2f kB, Pss %.2f kB, heap %.0f bytes\n",
            WarmUpRounds, (last.rssKiB - warm.rssKiB) / span, (last.pssKiB - warm.pssKiB) / span,
            heapGrowth);
    }
    return 0;
}
