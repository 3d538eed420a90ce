#pragma once
// The form description and the page's own texts as JSON for the web page.

#include <string>

namespace bitorama {

// Every control of the window: name, kind, parent, rectangle, face, colour,
// caption, accessible name and place in the tab chain; the status bar's
// panel widths; the bit row's 63 columns.
std::string FormJson();

// The texts the desktop window takes from its toolkit or its own code
// rather than from the form: the number menu, the message boxes, and the
// note the page shows where a browser does not let a page close itself.
std::string PageTextsJson();

} // namespace bitorama
