#include "light_palette.h"

#include "form/arrangement.h"

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace bitorama {

namespace {

struct RoleColours {
    QPalette::ColorRole role;
    QRgb active; // also the inactive group's
    QRgb disabled;
};

// Fusion's light palette, the look the layout was checked against.
// The button face is the core's, which the compact arrangement's text
// colours are darkened against.
constexpr QRgb ButtonFace = qRgb(ButtonFaceColour.r, ButtonFaceColour.g, ButtonFaceColour.b);
static_assert(ButtonFace == 0xffefefef);
constexpr RoleColours Colours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, ButtonFace, ButtonFace},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, ButtonFace},
    {QPalette::Window, ButtonFace, ButtonFace},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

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
        for (const RoleColours& colours : Colours) {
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
    for (const RoleColours& colours : Colours) {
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
