#pragma once
// What assistive technology (a screen reader, over AT-SPI on Linux) learns
// about the window's own controls: the German names of the bit row and the
// accessible interfaces of the controls that Qt does not know.

#include <QString>

namespace bitorama {

// Makes Qt describe TUpDown as a spin box (value, range, increase and
// decrease actions), TBitShape as a graphic and TStatusBar as a status bar.
// Safe to call more than once; call it before the first such control exists.
void InstallAccessibleControls();

// "Bit 5, Wert 32, gesetzt" / "Bit 5, Wert 32, nicht gesetzt"
QString BitButtonAccessibleName(int position, bool set);

// "Bit 5 gesetzt" / "Bit 5 nicht gesetzt"
QString BitShapeAccessibleName(int position, bool set);

// "2^10 = 1.024"
QString BitButtonToolTip(int position);

} // namespace bitorama
