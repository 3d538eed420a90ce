#include "zoom_setting.h"

#include "tform1.h"

#include <QSettings>

namespace bitorama {

namespace {

const QString ZoomKey = QStringLiteral("Fenster/Zoom");

} // namespace

void RememberZoom(TForm1& window) {
    {
        const QSettings settings;
        // A level never kept, or not a number, leaves the window at 100 %.
        bool number = false;
        const int kept = settings.value(ZoomKey).toInt(&number);
        if (number)
            window.setZoom(kept);
    }
    QObject::connect(&window, &TForm1::zoomChanged, &window, [](int percent) {
        QSettings settings;
        if (percent == 100)
            settings.remove(ZoomKey);
        else
            settings.setValue(ZoomKey, percent);
    });
}

} // namespace bitorama
