// The command line on any argument vector (the input split at zero bytes,
// after the program's name): the program either goes on to open its window
// or ends with status 0 after help or version, or 2 after a German line on
// standard error that names the mistake; nothing of Qt's English texts gets
// through, and reading the command line opens no window (there is no
// application object here for one to open on).

#include "command_line.h"
#include "fuzz_checks.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// What the call printed on standard output and standard error, caught in a
// memory file for the time of the call.
class CaughtOutput {
public:
    CaughtOutput() : File_(memfd_create("bitorama-fuzz", 0)) {
        fuzz::Require(File_ >= 0, "no memory file for the output");
        std::fflush(stdout);
        std::fflush(stderr);
        SavedOut_ = dup(1);
        SavedErr_ = dup(2);
        dup2(File_, 1);
        dup2(File_, 2);
    }
    std::string release() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(SavedOut_, 1);
        dup2(SavedErr_, 2);
        close(SavedOut_);
        close(SavedErr_);
        std::string text;
        char buffer[4096];
        lseek(File_, 0, SEEK_SET);
        for (ssize_t n; (n = read(File_, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        close(File_);
        return text;
    }

private:
    int File_;
    int SavedOut_ = -1;
    int SavedErr_ = -1;
};

// The sentences the program may say about a command line, each with the
// argument it quotes cut out.
bool KnownMistake(std::string_view line) {
    constexpr std::string_view Head = "bitorama: ";
    constexpr std::string_view Tail = " Hilfe: bitorama --help\n";
    if (!line.starts_with(Head) || !line.ends_with(Tail))
        return false;
    line = line.substr(Head.size(), line.size() - Head.size() - Tail.size());
    // The quoted part is the user's; everything around it is ours.
    const std::size_t open = line.find("„");
    const std::size_t close = line.rfind("“");
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return false;
    const std::string frame =
        std::string(line.substr(0, open)) + "„…“" + std::string(line.substr(close + 3));
    for (const char* known : {"Unbekannte Option „…“.", "Der Option „…“ fehlt der Wert.",
                              "Die Option „…“ erwartet keinen Wert.",
                              "Die Option „…“ erwartet ihren Wert als nächstes Argument.",
                              "Unerwartetes Argument „…“."})
        if (frame == known)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"bitorama"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 0)
        words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    CaughtOutput output;
    const bitorama::CommandLine line =
        bitorama::ReadCommandLine(static_cast<int>(words.size()), argv.data());
    const std::string printed = output.release();

    fuzz::Require(QCoreApplication::instance() == nullptr,
                  "reading the command line made an application");
    // The quoted argument is the user's own, shown as typed; the rest is ours.
    fuzz::Require(fuzz::ForEachCodePoint(printed, [](long) {}),
                  "the command line's output is not well-formed UTF-8", printed);
    if (!line.exitCode) {
        fuzz::Require(printed.empty(), "the program goes on after printing", printed);
        return 0;
    }
    fuzz::Require(*line.exitCode == 0 || *line.exitCode == 2, "an exit status other than 0 or 2",
                  printed);
    if (*line.exitCode == 0) {
        fuzz::Require(printed.starts_with("Aufruf: bitorama") ||
                          printed == "bitorama " BITORAMA_VERSION "\n",
                      "status 0 without help or version", printed);
        return 0;
    }
    fuzz::Require(KnownMistake(printed), "a mistake not told in one known German line", printed);
    return 0;
}
