#include "application_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace bitorama {

namespace {

// Whether the last scope found the desktop's font as the application font.
bool TookDesktopFont = false;

QFont DesktopFont() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

} // namespace

ApplicationFontScope::ApplicationFontScope(const QFont& face) : Before_(QApplication::font()) {
    TookDesktopFont = Before_ == DesktopFont();
    QApplication::setFont(face);
}

ApplicationFontScope::~ApplicationFontScope() {
    QApplication::setFont(Before_);
}

void FollowDesktopFont() {
    if (TookDesktopFont && QApplication::font() != DesktopFont())
        QApplication::setFont(DesktopFont());
}

} // namespace bitorama
