/*
 * Loads Qt's German catalogue from Qt's translations folder into the application.
 */
#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace bitorama {

bool InstallQtGermanTexts(QCoreApplication& app) {
    auto* german = new QTranslator(&app);
    if (!german->load(QStringLiteral("qtbase_de"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A catalogue that failed to load is deleted here rather than left to its parent
        // application.
        delete german;
        return false;
    }
    return QCoreApplication::installTranslator(german);
}

} // namespace bitorama
