#pragma once
// Qt lays out a new line edit's empty text in the application font before
// the edit's own face reaches it. At start that loads a face the window
// never shows; making the edits while the application font is their own
// face spares it.

#include <QFont>

namespace bitorama {

// While it lives, the application font is the given face; then whatever it
// was before comes back.
class ApplicationFontScope {
public:
    explicit ApplicationFontScope(const QFont& face);
    ~ApplicationFontScope();
    ApplicationFontScope(const ApplicationFontScope&) = delete;
    ApplicationFontScope& operator=(const ApplicationFontScope&) = delete;

private:
    QFont Before_;
};

// Once the application font has been set, Qt no longer follows a change of
// the desktop's font by itself: on a theme change, this takes the desktop's
// font again, unless the application font was chosen by someone else.
void FollowDesktopFont();

} // namespace bitorama
