// Answer time of the window: from a click on one of its buttons until every
// widget the click changed is repainted and flushed.
//
//   bitorama_answer_time [--toggles N] [--resets N]
//
// The window is the program's own TForm1, shown on the platform that
// QT_QPA_PLATFORM names. A click is a press and a release at the button's
// centre, handed to the window system interface as the platform hands a real
// one (QTest::mouseClick on the QWindow), so it takes the whole way: hit test,
// the button's mouse handling, clicked(), the handler, the core, rendering,
// and the frame. Before each timed click the pointer moves onto the button,
// untimed, as a person's does; its hover repaint is not part of the answer.
// The time runs from before the press to the moment FrameWatch sees the last
// frame the click caused painted and flushed. Beside it stands the time the
// thread spent on a CPU meanwhile: where the two part, the thread waited for
// a core that another process had.
//
// Toggles: the bit buttons in turn, 0 to 62 and round again. Resets: all 63
// bits set and a run made (untimed), then the click on RetryBtn.

#include "frame_watch.h"
#include "tform1.h"

#include "register/bit_register.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bitorama_answer_time: %s\n", message.c_str());
    std::exit(1);
}

// On-CPU time of the calling thread.
double threadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Answer {
    double ms = 0;
    double cpuMs = 0; // of that, the time this thread ran
    int frames = 0;
    int painted = 0; // Paint events over all frames of the answer
};

class Clicker {
public:
    explicit Clicker(TForm1& form)
        : form_(form), watch_([this](const bitorama::bench::Frame& frame) {
              ++frames_;
              painted_ += frame.paintedWidgets;
              lastFrame_ = Clock::now();
              lastFrameCpuMs_ = threadCpuMs();
          }) {
        qApp->installEventFilter(&watch_);
    }

    // Lets the event loop run until a round of it brings no new frame.
    void settle() {
        for (int round = 0, quiet = 0; quiet < 2; ++round) {
            if (round > 10'000)
                fail("the window does not stop repainting");
            const int before = frames_;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            quiet = frames_ == before ? quiet + 1 : 0;
        }
    }

    // Clicks the button as a person would and returns how long the window
    // took to answer with a completed frame.
    Answer click(QAbstractButton* button) {
        const QPoint at = button->mapTo(&form_, button->rect().center());
        if (!button->isVisible() || !button->isEnabled() || form_.childAt(at) != button)
            fail("cannot click " + button->objectName().toStdString() +
                 ": hidden, disabled or covered");
        QWindow* window = form_.windowHandle();
        QTest::mouseMove(window, at);
        settle();

        frames_ = 0;
        painted_ = 0;
        const double startCpuMs = threadCpuMs();
        const Clock::time_point start = Clock::now();
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        settle();
        if (frames_ == 0)
            fail("a click on " + button->objectName().toStdString() + " repainted nothing");
        return {std::chrono::duration<double, std::milli>(lastFrame_ - start).count(),
                lastFrameCpuMs_ - startCpuMs, frames_, painted_};
    }

private:
    TForm1& form_;
    bitorama::bench::FrameWatch watch_;
    int frames_ = 0;
    int painted_ = 0;
    Clock::time_point lastFrame_;
    double lastFrameCpuMs_ = 0;
};

template <class T> T* control(const TForm1& form, const QString& name) {
    auto* widget = form.findChild<T*>(name);
    if (widget == nullptr)
        fail("the window has no " + name.toStdString());
    return widget;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // Nearest rank.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * values.size()));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

struct Series {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<double> painted;
    std::vector<double> frames;
    std::vector<double> changed; // indicators whose state the click changed

    void add(const Answer& a, int changedIndicators) {
        ms.push_back(a.ms);
        cpuMs.push_back(a.cpuMs);
        painted.push_back(a.painted);
        frames.push_back(a.frames);
        changed.push_back(changedIndicators);
    }
};

void print(const char* name, const Series& s, double medianTarget, double p99Target) {
    const double median = percentile(s.ms, 50);
    const double p99 = percentile(s.ms, 99);
    std::printf("  %-7s %5zu clicks: median %6.3f ms  p99 %6.3f ms  min-max %.3f-%.3f ms\n", name,
                s.ms.size(), median, p99, *std::min_element(s.ms.begin(), s.ms.end()),
                *std::max_element(s.ms.begin(), s.ms.end()));
    std::printf("                        on CPU: median %6.3f ms  p99 %6.3f ms\n",
                percentile(s.cpuMs, 50), percentile(s.cpuMs, 99));
    std::printf("                        per click: indicators changed %g, widgets painted %g "
                "(median), frames %g-%g\n",
                percentile(s.changed, 50), percentile(s.painted, 50),
                *std::min_element(s.frames.begin(), s.frames.end()),
                *std::max_element(s.frames.begin(), s.frames.end()));
    std::printf("                        target median <= %g ms: %s", medianTarget,
                median <= medianTarget ? "holds" : "MISSED");
    if (p99Target > 0)
        std::printf(", p99 <= %g ms: %s", p99Target, p99 <= p99Target ? "holds" : "MISSED");
    std::printf("\n");
}

int count(int argc, char* argv[], const char* option, int fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return fallback;
}

} // namespace

int main(int argc, char* argv[]) {
    const int toggles = count(argc, argv, "--toggles", 1000);
    const int resets = count(argc, argv, "--resets", 100);

    QApplication app(argc, argv);
    TForm1 form;
    Clicker clicker(form);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        fail("the window was not exposed");
    clicker.settle();

    // The bit button's position is its "Tag", as the handler reads it.
    std::vector<QPushButton*> bits;
    std::vector<int> positions;
    for (int n = 0; n < bitorama::BitCount; ++n) {
        bits.push_back(control<QPushButton>(form, QStringLiteral("BitButton%1").arg(n)));
        bool ok = false;
        positions.push_back(bits.back()->property("Tag").toInt(&ok));
        if (!ok || positions.back() < 0 || positions.back() >= bitorama::BitCount)
            fail("BitButton" + std::to_string(n) + " has no position in its Tag");
    }
    auto* testAll = control<QPushButton>(form, QStringLiteral("TestAllBitBtn"));
    auto* retry = control<QPushButton>(form, QStringLiteral("RetryBtn"));

    const auto indicatorsSet = [&form] {
        std::vector<bool> set;
        for (int n = 0; n < bitorama::BitCount; ++n)
            set.push_back(bitorama::IsSet(form.display(), n));
        return set;
    };
    const auto difference = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int d = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            d += a[i] != b[i] ? 1 : 0;
        return d;
    };

    // Warm-up: every bit on and off once, untimed.
    for (int round = 0; round < 2; ++round) {
        for (QPushButton* b : bits)
            clicker.click(b);
    }

    Series toggleSeries;
    for (int k = 0; k < toggles; ++k) {
        const auto n = static_cast<std::size_t>(k % bitorama::BitCount);
        QPushButton* button = bits[n];
        const int position = positions[n];
        const std::vector<bool> shownBefore = indicatorsSet();
        const Answer answer = clicker.click(button);
        const std::vector<bool> shownAfter = indicatorsSet();
        if (difference(shownBefore, shownAfter) != 1 ||
            shownBefore[static_cast<std::size_t>(position)] ==
                shownAfter[static_cast<std::size_t>(position)])
            fail("a click on " + button->objectName().toStdString() + " did not toggle bit " +
                 std::to_string(position) + " alone");
        toggleSeries.add(answer, 1);
    }

    Series resetSeries;
    for (int r = 0; r < resets + 1; ++r) {
        for (std::size_t n = 0; n < bits.size(); ++n) {
            if (!bitorama::IsSet(form.display(), positions[n]))
                clicker.click(bits[n]);
        }
        const std::vector<bool> all = indicatorsSet();
        if (std::find(all.begin(), all.end(), false) != all.end())
            fail("clicking the unset bits did not set every bit");
        clicker.click(testAll);
        if (!retry->isEnabled())
            fail("RetryBtn is not enabled after a run");
        const std::vector<bool> shownBefore = indicatorsSet();
        const Answer answer = clicker.click(retry);
        if (r > 0) // the first is a warm-up
            resetSeries.add(answer, difference(shownBefore, indicatorsSet()));
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Answer time on %s: window %dx%d, click to last frame painted and flushed\n",
                platform ? platform : "the default platform", form.width(), form.height());
    print("toggles", toggleSeries, 1.0, 2.0);
    print("resets", resetSeries, 3.0, 0);
    return 0;
}
