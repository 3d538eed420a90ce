#pragma once
// How the fixed layout meets screens and faces it was not drawn for.
//
// The window opens at its designed place and size wherever the available
// area of its screen holds it, and then nothing differs from the design.
// Where it does not, the window opens whole inside the available area and
// its client area scrolls (TFormScroller, window_placement.h). Static texts keep at least their
// designed size and grow where a substituted face needs more room.

#include "form/form_description.h"

#include <QList>
#include <QPoint>
#include <QSize>

class QFont;
class QLabel;

namespace bitorama {

// The client area as designed: the controls and the status bar below them.
inline constexpr QSize DesignedClientSize(1533, 469);
// Where the outer edge of the window frame opens.
inline constexpr QPoint DesignedFrameTopLeft(DesignedFramePosition.X, DesignedFramePosition.Y);

// Whether the face a font asks for is the one it gets. The layout's texts fit
// their designed sizes in the designed faces; only a face that stands in
// for a missing one needs measuring.
bool DesignedFaceInstalled(const QFont& font);

// A static text is at least its designed size and grows to its text. Where
// one grows, the texts and labels that follow it on its line (`followers`,
// siblings whose vertical extents overlap it, starting at or after its
// designed right edge) move right by as much as they would be overrun; a
// line that then runs past its parent's right edge moves left as a whole, so
// nothing is clipped. With the designed faces every text already fits and
// nothing moves.
void GrowStaticTexts(const QList<QLabel*>& staticTexts, const QList<QLabel*>& followers);

} // namespace bitorama
