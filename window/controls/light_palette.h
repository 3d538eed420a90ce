#pragma once
// The window's own colours. The layout was drawn for a light desktop: black
// texts and coloured captions on the button face. A dark system palette or
// theme would put those fixed caption colours on a dark background, so the
// window carries a complete light palette of its own and every control in
// it inherits that instead of the desktop's.

#include <QPalette>

namespace bitorama {

// The core's light palette (form/pictures.h), every colour of every group
// set, with the window background in the button-face colour.
const QPalette& LightPalette();

// The light palette laid over base: only the colours that differ are set.
// Where the desktop's palette is light already, the controls keep the
// desktop's own palettes, and with them the style's cached pictures of
// their faces; a window opened again draws no new ones.
QPalette LightPaletteOver(const QPalette& base);

// The program's look for the whole application: the Fusion style and the
// light palette, for the application, for the kinds of widget a platform
// theme gives palettes of their own, and for tooltips. The window, its
// number menu, its tooltips and its message boxes then look alike whatever
// style (-style), style sheet (-stylesheet) or palette the desktop or the
// user set. Nothing is set that is so already, so a light desktop keeps its
// own style and palettes. Call it again whenever one of them has changed.
void KeepLightLook();

} // namespace bitorama
