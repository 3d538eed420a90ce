#pragma once
// The window's zoom level kept for the next start, in the user's settings
// of the application (QSettings, under the organisation and application
// names the program gives itself), as it keeps whether the learning aids are
// shown (aids_setting.h).

class TForm1;

namespace bitorama {

// Gives the window the zoom level kept from the last run, and keeps every
// level it takes from now on. Call before the window is shown.
void RememberZoom(TForm1& window);

} // namespace bitorama
