#pragma once
// The program's run, from the command line to the closed window.

namespace bitorama {

// Reads the command line (--help and --version end here, without a
// display), opens the display, loads Qt's German texts, shows the window and
// runs until it is closed. Returns the program's exit status.
int RunProgram(int& argc, char* argv[]);

} // namespace bitorama
