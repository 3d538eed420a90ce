#pragma once
// Whether the learning aids are shown, kept for the next start in the
// user's settings of the application (QSettings), as the zoom level is.

class TForm1;

namespace bitorama {

// Shows the aids if they were shown when the last run ended, and keeps
// every switch of them from now on. Call before the window is shown.
void RememberAids(TForm1& window);

} // namespace bitorama
