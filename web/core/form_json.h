#pragma once
// The form description and the page's own texts as JSON for the web page.

#include "form/arrangement.h"

#include <string>

namespace bitorama {

// The controls as an arrangement places them: every control of the window
// with its name, kind, parent, rectangle, face, colour, caption, accessible
// name, place in the tab chain and whether its text wraps; the status bar's
// panels; the bit row's 63 columns and faces; the number band.
std::string ArrangementJson(const Arrangement& arrangement);

// Every control of the window: name, kind, parent, rectangle, face, colour,
// caption, accessible name and place in the tab chain; the status bar's
// panel widths; the bit row's 63 columns.
// The same for the described arrangement.
std::string FormJson();

// The texts the desktop window takes from its toolkit or its own code
// rather than from the form: the number menu, the message boxes, and the
// note the page shows where a browser does not let a page close itself.
std::string PageTextsJson();

} // namespace bitorama
