#pragma once
// Start-up without a usable display. Qt aborts (and leaves a core dump) when
// no platform plugin can open a display; the program prints one line saying
// so and exits with status 1 instead.

namespace bitorama {

// Call before constructing the QApplication. Returns false, after printing
// the reason, when nothing could show a window: no QT_QPA_PLATFORM override
// and neither DISPLAY nor WAYLAND_DISPLAY set. Otherwise it arranges that a
// failure to open the display ends the program the same way, and holds back
// Qt's messages until DisplayOpened().
bool PrepareDisplay();

// Call right after the QApplication exists: passes the held-back messages on
// and restores Qt's normal message handling.
void DisplayOpened();

} // namespace bitorama
