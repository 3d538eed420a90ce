#pragma once
// Qt's own texts in German: the key names in menus ("Strg+C"), the edit
// menus of text fields, Qt's dialogs.

class QCoreApplication;

namespace bitorama {

// Installs Qt's German catalogue (qtbase_de from Qt's translations folder)
// into the application, whatever language the desktop speaks. Returns false
// where the catalogue is not installed; Qt's English texts stay then.
bool InstallQtGermanTexts(QCoreApplication& app);

} // namespace bitorama
