/*
 * Gives the window's own widgets accessible interfaces through a Qt factory: the up-down becomes a
 * spin box whose value and actions click its arrow buttons, the bit shape a graphic and the status
 * bar a status bar. The bit columns' accessible names and tooltips are built here from the core's
 * number texts. Interfaces are only built this way once InstallAccessibleControls has registered
 * the factory.
 */
#include "accessibility.h"

#include "tbitshape.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include "register/bit_register.h"
#include "register/number_texts.h"

#include <QAccessibleWidget>
#include <QToolButton>

#include <cstdint>
#include <string>

namespace bitorama {

namespace {

QString fromCore(const std::string& text) {
    return QString::fromStdString(text);
}

QString positionText(int position) {
    return fromCore(PlainDecimalText(position));
}

QString weightText(int position) {
    return fromCore(GroupedDecimalText(PowerOfTwo(static_cast<std::uint8_t>(position))));
}

QString stateText(bool set) {
    return set ? QStringLiteral("gesetzt") : QStringLiteral("nicht gesetzt");
}

// The up-down as a spin box: its value is the position, and both changing
// the value and the increase and decrease actions click the arrows, so the
// position's owner decides every step exactly as for the mouse.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    // Hands out the value interface so assistive tools can read and set the position; every other
    // kind falls back to the widget's own.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(type);
    }

    // Value and range come straight from the up-down, so a client sees the same limits the arrows
    // keep.
    QVariant currentValue() const override { return upDown()->position(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Steps towards the value one click at a time, and stops where a click
    // no longer moves the position.
    void setCurrentValue(const QVariant& value) override {
        const int target = value.toInt();
        // Position 3 with target 6 takes three up clicks; with a maximum of 5, the click from 5
        // leaves the position unchanged and the loop stops there instead of spinning.
        while (upDown()->position() != target) {
            const int before = upDown()->position();
            arrow(target > before)->click();
            if (upDown()->position() == before)
                break;
        }
    }

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    QString localizedActionName(const QString& name) const override {
        if (name == increaseAction() || name == decreaseAction()) {
            // Uses the arrow button's own accessible name for the action where it has one, so the
            // action's name matches the button's.
            const QString arrowName = arrow(name == increaseAction())->accessibleName();
            if (!arrowName.isEmpty())
                return arrowName;
        }
        return QAccessibleWidget::localizedActionName(name);
    }

    void doAction(const QString& name) override {
        if (name == increaseAction() || name == decreaseAction())
            arrow(name == increaseAction())->click();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TUpDown* upDown() const { return static_cast<TUpDown*>(widget()); }
    QToolButton* arrow(bool up) const { return up ? upDown()->upButton() : upDown()->downButton(); }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    // Only widgets are wrapped; any other object, and any class not listed below, gets nullptr,
    // which leaves Qt to its default interfaces.
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView(TUpDown::staticMetaObject.className()))
        return new AccessibleUpDown(static_cast<TUpDown*>(widget));
    if (className == QLatin1StringView(TBitShape::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1StringView(TStatusBar::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // A function-local static runs its initialiser once, so calling this again does not register
    // the factory a second time.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

// Position 3, set, gives "Bit 3, Wert 8, gesetzt".
QString BitButtonAccessibleName(int position, bool set) {
    return QStringLiteral("Bit ") + positionText(position) + QStringLiteral(", Wert ") +
           weightText(position) + QStringLiteral(", ") + stateText(set);
}

QString BitShapeAccessibleName(int position, bool set) {
    return QStringLiteral("Bit ") + positionText(position) + QStringLiteral(" ") + stateText(set);
}

QString BitButtonToolTip(int position) {
    return QStringLiteral("2^") + positionText(position) + QStringLiteral(" = ") +
           weightText(position);
}

} // namespace bitorama
