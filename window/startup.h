#pragma once
// Start-up: the application's name and icon, and a start that fails for want
// of a display. Qt aborts (and leaves a core dump) when no platform plugin
// can open a display, after warnings that tell why. The program holds those
// warnings back and, when Qt gives up, prints one German line naming the
// cause - the display cannot be reached, or the platform plugin is missing
// and which Debian package brings it - and exits with status 1.

class QString;
class QWidget;

namespace bitorama {

// Names the application, its version and organisation and its desktop entry,
// so that the X11 class (through StartupWMClass) and the Wayland app id lead
// desktops to org.example.bitorama.desktop. Call before the QApplication
// exists.
void DescribeApplication();

// Call before constructing the QApplication, with the platform named by
// -platform and the X display named by -display (each empty when none).
// Returns false, after printing the reason, when nothing could show a window:
// no platform named (neither -platform nor QT_QPA_PLATFORM), no X display
// named by -display, and neither DISPLAY nor WAYLAND_DISPLAY set. Otherwise it
// arranges that a failure to open the display ends the program with one line
// and status 1, and holds back Qt's messages until DisplayOpened().
bool PrepareDisplay(const QString& platformArgument, const QString& displayArgument);

// Call right after the QApplication exists: passes the held-back messages on
// and restores Qt's normal message handling.
void DisplayOpened();

// Gives the application its window icon once `window` has painted its first
// frame: decoding the pictures is not worth a later first frame.
void SetWindowIconAfterFirstFrame(QWidget& window);

} // namespace bitorama
