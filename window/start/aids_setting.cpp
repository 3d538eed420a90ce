/*
 * Restores the shown aids from the settings, then stores each later switch.
 */
#include "aids_setting.h"

#include "tform1.h"

#include <QSettings>

namespace bitorama {

namespace {

const QString AidsKey = QStringLiteral("Fenster/Lernhilfen");

} // namespace

void RememberAids(TForm1& window) {
    if (QSettings().value(AidsKey).toBool())
        window.showAids(true);
    QObject::connect(&window, &TForm1::aidsSwitched, &window, [](bool shown) {
        QSettings settings;
        // Only the shown state is stored; hiding removes the key, so a missing key reads as false.
        if (shown)
            settings.setValue(AidsKey, true);
        else
            settings.remove(AidsKey);
    });
}

} // namespace bitorama
