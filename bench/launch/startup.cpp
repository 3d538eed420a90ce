// Start-up and memory of a Qt Widgets program against the floor program.
//
//   bitorama_startup --shim LIB [--runs N] [--warmup N] [--log FILE] [--maps DIR]
//                    PROGRAM FLOOR
//
// Each run takes CLOCK_MONOTONIC, then spawns the program with LIB (the
// first-frame shim) preloaded and one end of a socket pair as
// BITORAMA_FRAME_FD. The shim writes the CLOCK_MONOTONIC time at which the
// first frame of the window was painted and flushed, and waits; meanwhile this
// launcher reads VmHWM from /proc/PID/status and Pss from
// /proc/PID/smaps_rollup and the threads' on-CPU time from
// /proc/PID/task/*/schedstat, then lets the program end. Start-up is the time
// from before the spawn to the first frame; the CPU time beside it shows how
// much of that the program spent running rather than waiting for a core.
//
// The two programs run alternately, in the order AB BA AB ..., so that a drift
// in the machine's load hits both alike. The floor gets `--size WxH` with the
// size of the program's window, which a first warm-up run reports. The
// platform (QT_QPA_PLATFORM, DISPLAY) comes from the environment. --maps
// keeps, for each program, /proc/PID/smaps and /proc/PID/status as they were
// at the first frame of its last run (DIR/NAME.smaps, DIR/NAME.status), for a
// breakdown of the memory by mapping (bench/breakdown.sh).

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int ChildFrameFd = 3;
constexpr int FrameTimeoutMs = 30'000;
constexpr int ExitTimeoutMs = 10'000;

struct Sample {
    double startupMs = 0;
    double cpuMs = 0; // on-CPU time of all the program's threads until the frame
    long hwmKiB = 0;
    long pssKiB = 0;
    int width = 0;
    int height = 0;
    int painted = 0;
};

struct Options {
    std::string shim;
    std::string log = "/dev/null";
    std::string maps;
    int runs = 25;
    int warmup = 3;
    std::string program;
    std::string floor;
};

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "bitorama_startup: %s\n", message.c_str());
    std::exit(1);
}

double seconds(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The value in kB of the line starting with `key` in a /proc file.
long procField(pid_t pid, const char* file, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    fail(std::string("no ") + key + " in /proc/" + std::to_string(pid) + "/" + file);
}

// On-CPU time so far of all threads of a process, from the scheduler's
// statistics (first field of /proc/PID/task/TID/schedstat, in ns).
double cpuMilliseconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (dir == nullptr)
        fail("cannot read " + tasks);
    double ns = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        double taskNs = 0;
        if (in >> taskNs)
            ns += taskNs;
    }
    ::closedir(dir);
    return ns * 1e-6;
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Waits for the child's end, killing it when it does not end in time.
void reap(pid_t pid, const std::string& name) {
    for (int waited = 0;; waited += 5) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                std::fprintf(stderr, "bitorama_startup: warning: %s ended with status %d\n",
                             name.c_str(), status);
            return;
        }
        if (r < 0 && errno != EINTR)
            fail("waitpid: " + std::string(std::strerror(errno)));
        if (waited >= ExitTimeoutMs) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            std::fprintf(stderr, "bitorama_startup: warning: %s did not end, killed\n",
                         name.c_str());
            return;
        }
        ::usleep(5'000);
    }
}

Sample runOnce(const Options& options, const std::string& program,
               const std::vector<std::string>& arguments) {
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
        fail("socketpair: " + std::string(std::strerror(errno)));

    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 &&
            std::strncmp(*e, "BITORAMA_FRAME_FD=", 18) != 0)
            environment.emplace_back(*e);
    }
    environment.push_back("LD_PRELOAD=" + options.shim);
    environment.push_back("BITORAMA_FRAME_FD=" + std::to_string(ChildFrameFd));
    std::vector<char*> envp;
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> argumentStrings{program};
    argumentStrings.insert(argumentStrings.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& a : argumentStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, sockets[1], ChildFrameFd);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, options.log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(sockets[1]);
    if (spawned != 0)
        fail("cannot start " + program + ": " + std::strerror(spawned));

    std::string report;
    for (;;) {
        pollfd p{sockets[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, FrameTimeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            fail(program + " showed no frame within 30 s (its output is in " + options.log + ")");
        }
        char buffer[256];
        const ssize_t n = ::read(sockets[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            fail(program + " ended (status " + std::to_string(status) +
                 ") before its first frame (its output is in " + options.log + ")");
        }
        report.append(buffer, static_cast<std::size_t>(n));
        if (report.find('\n') != std::string::npos)
            break;
    }

    Sample sample;
    long long frameSeconds = 0;
    long frameNanoseconds = 0;
    if (std::sscanf(report.c_str(), "frame %lld %ld %d %d %d", &frameSeconds, &frameNanoseconds,
                    &sample.width, &sample.height, &sample.painted) != 5)
        fail("unreadable report from " + program + ": " + report);
    const timespec frame{static_cast<time_t>(frameSeconds), frameNanoseconds};
    sample.startupMs = (seconds(frame) - seconds(start)) * 1e3;
    sample.hwmKiB = procField(pid, "status", "VmHWM:");
    sample.pssKiB = procField(pid, "smaps_rollup", "Pss:");
    sample.cpuMs = cpuMilliseconds(pid);
    if (!options.maps.empty()) {
        for (const char* file : {"smaps", "status"}) {
            std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
            std::ofstream out(options.maps + "/" + baseName(program) + "." + file);
            out << in.rdbuf();
        }
    }

    const char ack = 'q';
    if (::write(sockets[0], &ack, 1) != 1)
        std::fprintf(stderr, "bitorama_startup: warning: could not release %s\n", program.c_str());
    ::close(sockets[0]);
    reap(pid, program);
    return sample;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
};

template <class Field> Summary summarize(const std::vector<Sample>& samples, Field field) {
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(field(s));
    return {median(values), *std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end())};
}

void printRow(const char* name, const char* unit, const Summary& program, const Summary& floor,
              std::optional<double> target) {
    const double ratio = program.median / floor.median;
    std::printf("  %-10s %-5s %9.2f %9.2f-%-9.2f %9.2f %9.2f-%-9.2f %6.3f", name, unit,
                program.median, program.min, program.max, floor.median, floor.min, floor.max,
                ratio);
    if (target)
        std::printf("  target <= %.2f: %s", *target, ratio <= *target ? "holds" : "MISSED");
    std::printf("\n");
}

Options parse(int argc, char* argv[]) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                fail(arg + " wants a value");
            return argv[++i];
        };
        if (arg == "--shim")
            options.shim = value();
        else if (arg == "--runs")
            options.runs = std::atoi(value().c_str());
        else if (arg == "--warmup")
            options.warmup = std::atoi(value().c_str());
        else if (arg == "--log")
            options.log = value();
        else if (arg == "--maps")
            options.maps = value();
        else if (!arg.empty() && arg[0] == '-')
            fail("unknown option " + arg);
        else
            positional.push_back(arg);
    }
    if (options.shim.empty() || positional.size() != 2 || options.runs < 1 || options.warmup < 1)
        fail("usage: bitorama_startup --shim LIB [--runs N >= 1] [--warmup N >= 1] [--log FILE] "
             "[--maps DIR] PROGRAM FLOOR");
    options.program = positional[0];
    options.floor = positional[1];
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);

    // Warm-up: page cache, font cache; the first run also tells the window size.
    Sample first = runOnce(options, options.program, {});
    std::ostringstream size;
    size << first.width << 'x' << first.height;
    const std::vector<std::string> floorArguments{"--size", size.str()};
    for (int i = 1; i < options.warmup; ++i)
        runOnce(options, options.program, {});
    for (int i = 0; i < options.warmup; ++i)
        runOnce(options, options.floor, floorArguments);

    std::vector<Sample> program;
    std::vector<Sample> floor;
    for (int round = 0; round < options.runs; ++round) {
        const bool programFirst = round % 2 == 0;
        if (programFirst)
            program.push_back(runOnce(options, options.program, {}));
        floor.push_back(runOnce(options, options.floor, floorArguments));
        if (!programFirst)
            program.push_back(runOnce(options, options.program, {}));
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("Start-up and memory on %s: %d runs each, alternating (%d warm-up runs each "
                "dropped), window %s, widgets painted in the first frame: %s %d, floor %d\n",
                platform ? platform : "the default platform", options.runs, options.warmup,
                size.str().c_str(), baseName(options.program).c_str(), program.front().painted,
                floor.front().painted);
    std::printf("  %-10s %-5s %9s %-19s %9s %-19s %6s\n", "", "", baseName(options.program).c_str(),
                "  min-max", "floor", "  min-max", "ratio");
    auto startup = [](const Sample& s) { return s.startupMs; };
    auto cpu = [](const Sample& s) { return s.cpuMs; };
    auto hwm = [](const Sample& s) { return static_cast<double>(s.hwmKiB) / 1024.0; };
    auto pss = [](const Sample& s) { return static_cast<double>(s.pssKiB) / 1024.0; };
    printRow("start-up", "ms", summarize(program, startup), summarize(floor, startup), 1.15);
    printRow("CPU", "ms", summarize(program, cpu), summarize(floor, cpu), std::nullopt);
    printRow("VmHWM", "MiB", summarize(program, hwm), summarize(floor, hwm), 1.15);
    printRow("Pss", "MiB", summarize(program, pss), summarize(floor, pss), std::nullopt);
    return 0;
}
