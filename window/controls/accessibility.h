#pragma once
// What assistive technology (a screen reader, over AT-SPI on Linux) learns
// about the window's own controls: the accessible interfaces of the controls
// that Qt does not know. Their names and descriptions come from the
// session's View.

#include <QString>

namespace bitorama {

// Makes Qt describe TUpDown as a spin box (value, range, increase and
// decrease actions), TBitShape as a graphic and TStatusBar as a status bar.
// Safe to call more than once; call it before the first such control exists.
void InstallAccessibleControls();

} // namespace bitorama
