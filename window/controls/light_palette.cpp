#include "light_palette.h"

#include "form/pictures.h"

#include <QApplication>
#include <QColor>
#include <QMetaEnum>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <string>
#include <vector>

namespace bitorama {

namespace {

// The core's light palette in Qt's roles; a role Qt does not know is
// skipped.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb active; // also the inactive group's
    QRgb disabled;
};

QRgb rgbaOf(Rgba colour) {
    return qRgba(colour.r, colour.g, colour.b, colour.a);
}

const std::vector<RoleColours>& roleColours() {
    static const std::vector<RoleColours> all = [] {
        const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
        std::vector<RoleColours> list;
        for (const PaletteColour& colour : LightPaletteColours()) {
            bool known = false;
            const int role = roles.keyToValue(std::string(colour.Role).c_str(), &known);
            if (known)
                list.push_back({static_cast<QPalette::ColorRole>(role), rgbaOf(colour.Active),
                                rgbaOf(colour.Disabled)});
        }
        return list;
    }();
    return all;
}

// The kinds of widget a platform theme may give palettes of their own, and
// the ones the window and its menu and message boxes are made of.
const char* const PaletteClasses[] = {
    "QWidget",      "QAbstractButton",   "QPushButton",
    "QToolButton",  "QCheckBox",         "QRadioButton",
    "QLabel",       "QLineEdit",         "QTextEdit",
    "QTextControl", "QGroupBox",         "QScrollBar",
    "QMenu",        "QMenuBar",          "QMessageBox",
    "QDialog",      "QMessageBoxLabel",  "QDialogButtonBox",
    "QHeaderView",  "QAbstractItemView", "QComboBox",
    "QTabBar",      "QTipLabel",
};

// The Fusion style this program set, once it had to; a style sheet set for
// the application wraps it in a style of its own.
QPointer<QStyle>& ownStyle() {
    static QPointer<QStyle> style;
    return style;
}

bool isLightStyle(const QStyle* style) {
    const QStyle* own = ownStyle();
    if (own != nullptr && (style == own || own->parent() == style))
        return true;
    return style->name() == QLatin1String("fusion");
}

} // namespace

const QPalette& LightPalette() {
    static const QPalette palette = [] {
        QPalette light;
        for (const RoleColours& colours : roleColours()) {
            const QColor active = QColor::fromRgba(colours.active);
            light.setColor(QPalette::Active, colours.role, active);
            light.setColor(QPalette::Inactive, colours.role, active);
            light.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
        }
        return light;
    }();
    return palette;
}

QPalette LightPaletteOver(const QPalette& base) {
    const QPalette& light = LightPalette();
    QPalette over = base;
    for (const RoleColours& colours : roleColours()) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor colour = light.color(group, colours.role);
            if (over.color(group, colours.role).rgba() != colour.rgba())
                over.setColor(group, colours.role, colour);
        }
    }
    return over;
}

void KeepLightLook() {
    if (!isLightStyle(QApplication::style())) {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        ownStyle() = fusion;
        QApplication::setStyle(fusion);
    }
    const QPalette application = QApplication::palette();
    const QPalette light = LightPaletteOver(application);
    if (!(light == application))
        QApplication::setPalette(light);
    for (const char* className : PaletteClasses) {
        const QPalette own = QApplication::palette(className);
        const QPalette lightOwn = LightPaletteOver(own);
        if (!(lightOwn == own))
            QApplication::setPalette(lightOwn, className);
    }
    const QPalette tip = QToolTip::palette();
    const QPalette lightTip = LightPaletteOver(tip);
    if (!(lightTip == tip))
        QToolTip::setPalette(lightTip);
}

} // namespace bitorama
