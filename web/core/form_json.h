#pragma once
// The form description and the page's own texts as JSON for the web page.

#include "form/arrangement.h"
#include "session/rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace bitorama {

// The controls as an arrangement places them: every control of the window
// with its name, kind, parent, rectangle, face, colour, caption, accessible
// name, place in the tab chain and whether its text wraps; the status bar's
// panels; the bit row's 63 columns and faces; the number band.
std::string ArrangementJson(const Arrangement& arrangement);

// A picture's kind as the page names it ("OK", "Retry", "All", "Close"; ""
// for none).
const char* PictureName(PictureKind picture);

// Every control of the window: name, kind, parent, rectangle, face, colour,
// caption, accessible name and place in the tab chain; the status bar's
// panel widths; the bit row's 63 columns.
// The same for the described arrangement.
std::string FormJson();

// The texts the page builds its number menu and message boxes from: the
// menu's rows (name, caption with its "&", the keys it shows, a separator
// before it), the menu's name and the message boxes' button.
std::string PageTextsJson();

// The page's own notes, where the browser refuses what the window does:
// "close" (a page may not close itself) and "clipboard" (the clipboard may
// not be read); none for another name.
std::optional<Message> PageNote(std::string_view name);

} // namespace bitorama
