#pragma once
// The command line, read before the QApplication exists, so that --help,
// --version and a mistyped option need no display. Qt's own options
// (-platform, -display, -style, …) are recognised here only to be let
// through: QApplication acts on them as usual.

#include <QString>

#include <optional>

namespace bitorama {

struct CommandLine {
    // Set when the program ends here, after help, version or a mistake was
    // printed: 0 for help and version, 2 for a wrong command line.
    std::optional<int> exitCode;
    // The platform named with -platform, empty when none was named.
    QString platform;
    // The X display named with -display, empty when none was named.
    QString display;
};

// Reads argv; prints help and version to stdout and mistakes to stderr.
CommandLine ReadCommandLine(int argc, char* argv[]);

} // namespace bitorama
