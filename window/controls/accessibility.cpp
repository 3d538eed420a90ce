/*
 * Gives Qt accessible interfaces for the program's own controls, through one factory that Qt asks
 * for each object it describes. The factory matches an action whose parent is a TNumberMenu, then
 * TBitShape, TUpDown, TBitRow and TStatusBar, and answers nullptr for everything else so Qt falls
 * back to its own interfaces. The bit row's interface numbers its children in three runs (shapes,
 * widgets, painted labels). It creates the label interfaces lazily, registers them with
 * QAccessible and deletes them when it is itself destroyed. InstallAccessibleControls installs the
 * factory, and its function-local static means the install happens only on the first call.
 */
#include "accessibility.h"

#include "tbitrow.h"
#include "tbitshape.h"
#include "tnumbermenu.h"
#include "tstatusbar.h"
#include "tupdown.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

#include <array>

namespace bitorama {

namespace {

// The up-down as a spin box: its value is the position, and both changing
// the value and the increase and decrease actions click the arrows, so the
// position's owner decides every step exactly as for the mouse.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the value interface is added here; every other interface type is resolved by
        // QAccessibleWidget as for any widget.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return QString::number(upDown()->position());
        return QAccessibleWidget::text(type);
    }

    // Range and value are read live from the up-down, so the reported range always matches the
    // arrows' limits.
    QVariant currentValue() const override { return upDown()->position(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumStepSize() const override { return 1; }

    // Steps towards the value one click at a time, and stops where a click
    // no longer moves the position.
    void setCurrentValue(const QVariant& value) override {
        const int target = value.toInt();
        // From position 3 to target 5, the loop clicks up twice. If the owner refuses a step, for
        // example at its maximum, the position stays put and the break ends the loop; without that
        // check a refused step would loop forever.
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
            // The increase or decrease action is named by its arrow button's accessible name; an
            // unnamed arrow falls back to Qt's generic action name.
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

    // No key bindings are reported for either action.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // widget() is the TUpDown that the factory passed to the constructor, so this cast matches
    // what was stored.
    TUpDown* upDown() const { return static_cast<TUpDown*>(widget()); }
    QToolButton* arrow(bool up) const { return up ? upDown()->upButton() : upDown()->downButton(); }
};

// An entry of the number menu as Qt's own menu entries are, except that its
// keys are named as the menu shows them, in the language of Qt's loaded
// texts ("Strg+C"), where Qt would give their untranslated names ("Ctrl+C").
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // Both are held in QPointer members: when the menu or the action is destroyed, isValid turns
    // false and every method answers empty instead of touching a dangling pointer.
    AccessibleMenuEntry(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

    bool isValid() const override { return menu_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is whatever interface Qt has for the menu; this entry does not list itself as
        // that interface's child.
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text type) const override {
        if (!isValid())
            return {};
        switch (type) {
        case QAccessible::Name:
            return captionWithoutMarks();
        case QAccessible::Accelerator:
            // An explicit shortcut takes precedence; the Alt mnemonic is reported only for entries
            // that have no shortcut.
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString(QKeySequence::NativeText);
            return mnemonicKeys();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        // actionGeometry is in menu coordinates, so the corner is mapped to the screen while the
        // size is kept.
        const QRect area = menu_->actionGeometry(action_);
        return QRect(menu_->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.invisible = !menu_->isVisible() || !action_->isVisible();
        state.focused = menu_->activeAction() == action_;
        // Separators always count as disabled, in addition to entries whose action is disabled.
        state.disabled = action_->isSeparator() || !action_->isEnabled();
        // Hot tracking follows the style's hint for whether the mouse selects menu entries as it
        // moves.
        state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        // This interface offers nothing beyond actions, so every other type yields nullptr.
        return nullptr;
    }

    QStringList actionNames() const override {
        // A separator offers no press action, matching its disabled state.
        if (!isValid() || action_->isSeparator())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        // A press on a disabled entry is ignored rather than triggering the action.
        if (isValid() && name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The caption as read: "&Zahl kopieren" is "Zahl kopieren", "&&" an "&".
    QString captionWithoutMarks() const {
        const QString caption = action_->text();
        QString read;
        // "A&&B" reads as "A&B": the first '&' is skipped and the second is kept. A lone '&' at
        // the very end is kept, because no character follows it.
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == u'&' && i + 1 < caption.size())
                ++i;
            read += caption[i];
        }
        return read;
    }

    // Alt and the underlined letter of the caption, "Alt+Z" for "&Zahl".
    QString mnemonicKeys() const {
        const QString caption = action_->text();
        // In "&&Kopie &Zahl" the doubled '&' is skipped as a pair, and the next '&' yields Alt's
        // native text followed by 'Z', with the letter's case kept.
        for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
            if (caption[i] != u'&')
                continue;
            if (caption[i + 1] != u'&')
                return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[i + 1];
            ++i;
        }
        return {};
    }

    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

// One of the labels the bit row paints ("2" or an exponent): a static text
// named by what it shows, at its place and size, a child of the row.
class AccessiblePowerLabel : public QAccessibleInterface {
public:
    // Index_ selects one label in the row's own order, bases before exponents; the row is held
    // weakly so that isValid can detect when it is gone.
    AccessiblePowerLabel(TBitRow* row, int index) : Row_(row), Index_(index) {}

    bool isValid() const override { return !Row_.isNull(); }
    // No QObject stands behind a painted label, so Qt cannot create this interface; the row's
    // interface registers it explicitly.
    QObject* object() const override { return nullptr; }
    // The window is taken from the row's interface, which this label reports as its parent.
    QWindow* window() const override { return isValid() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Row_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? Row_->powerLabelText(Index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect local = Row_->powerLabelRect(Index_);
        return {Row_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // The label counts as visible exactly while the row is visible.
        state.invisible = !isValid() || !Row_->isVisible();
        return state;
    }

private:
    QPointer<TBitRow> Row_;
    int Index_;
};

// An indicator the bit row paints: a graphic named by the position's state,
// at its box, a child of the row. It takes no input, and says so.
class AccessibleBitShape : public QAccessibleObject {
public:
    // QAccessibleObject tracks the shape object, so isValid turns false once the shape is
    // destroyed.
    explicit AccessibleBitShape(TBitShape* shape) : QAccessibleObject(shape) {}

    QWindow* window() const override { return isValid() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is the shape's parent widget; the bit row's indexOfChild accepts a shape only
        // when that parent is the row.
        return QAccessible::queryAccessibleInterface(shape()->parentWidget());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name && isValid() ? shape()->accessibleName() : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        // geometry() is relative to the parent widget, so the parent maps the corner to the
        // screen.
        const QRect box = shape()->geometry();
        return {shape()->parentWidget()->mapToGlobal(box.topLeft()), box.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // The graphic is always reported disabled, because it takes no input.
        state.disabled = true;
        state.invisible = !isValid() || !shape()->parentWidget()->isVisible();
        return state;
    }

private:
    TBitShape* shape() const { return static_cast<TBitShape*>(object()); }
};

// The bit row: the indicators it paints, then its widgets (the buttons),
// then the labels it paints, bases of positions 0 ... 62 before their
// exponents. The labels' interfaces are made when first asked for and go
// with the row's.
class AccessibleBitRow : public QAccessibleWidget {
public:
    explicit AccessibleBitRow(TBitRow* row) : QAccessibleWidget(row) {}
    // Only labels that were actually asked for have an id; zero means none was ever registered.
    ~AccessibleBitRow() override {
        for (QAccessible::Id id : Labels_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override {
        // For example, index Count + widgetCount() + 2 is label 2 of the painted labels.
        return TBitRow::Count + widgetCount() + TBitRow::PowerLabelCount;
    }

    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        if (index < TBitRow::Count)
            return QAccessible::queryAccessibleInterface(row()->shape(index));
        index -= TBitRow::Count;
        const int widgets = widgetCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        // Indices past the last label come back as nullptr from label().
        return label(index - widgets);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        if (auto* shape = qobject_cast<TBitShape*>(child->object()))
            return shape->parent() == row() ? shape->tag() : -1;
        // Only labels already registered can match here, since an unmade label has no interface to
        // compare against.
        for (std::size_t i = 0; i < Labels_.size(); ++i) {
            if (Labels_[i] != 0 && QAccessible::accessibleInterface(Labels_[i]) == child)
                return TBitRow::Count + widgetCount() + static_cast<int>(i);
        }
        const int widget = QAccessibleWidget::indexOfChild(child);
        // Widget indices are shifted past the shapes, mirroring how child() numbers them.
        return widget < 0 ? -1 : TBitRow::Count + widget;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // QAccessibleWidget::childAt takes screen coordinates, but the shapes and labels are
        // tested in the row's own coordinates.
        const QPoint local = row()->mapFromGlobal(QPoint(x, y));
        // Where areas overlap, a shape wins over a widget, and a widget wins over a label.
        for (int n = 0; n < TBitRow::Count; ++n) {
            if (row()->shape(n)->geometry().contains(local))
                return QAccessible::queryAccessibleInterface(row()->shape(n));
        }
        if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y))
            return widget;
        for (int i = 0; i < TBitRow::PowerLabelCount; ++i) {
            if (row()->powerLabelRect(i).contains(local))
                return label(i);
        }
        return nullptr;
    }

private:
    TBitRow* row() const { return static_cast<TBitRow*>(widget()); }
    int widgetCount() const { return QAccessibleWidget::childCount(); }

    QAccessibleInterface* label(int index) const {
        if (index < 0 || index >= TBitRow::PowerLabelCount)
            return nullptr;
        // The id is a reference into Labels_, so the first call stores the registration and later
        // calls reuse the same interface.
        QAccessible::Id& id = Labels_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new AccessiblePowerLabel(row(), index));
        return QAccessible::accessibleInterface(id);
    }

    // It is mutable because labels are created from const queries; zero-initialised, so no label
    // exists until one is asked for.
    mutable std::array<QAccessible::Id, TBitRow::PowerLabelCount> Labels_{};
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    // Actions are handled before any class-name test. Actions outside a TNumberMenu get nullptr,
    // so Qt describes them itself.
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (auto* menu = qobject_cast<TNumberMenu*>(action->parent()))
            return new AccessibleMenuEntry(menu, action);
        return nullptr;
    }
    if (className == QLatin1StringView(TBitShape::staticMetaObject.className()))
        return new AccessibleBitShape(static_cast<TBitShape*>(object));
    // The remaining classes are all used as widgets, so anything that is not a widget stops here.
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1StringView(TUpDown::staticMetaObject.className()))
        return new AccessibleUpDown(static_cast<TUpDown*>(widget));
    if (className == QLatin1StringView(TBitRow::staticMetaObject.className()))
        return new AccessibleBitRow(static_cast<TBitRow*>(widget));
    // The status bar needs nothing of its own beyond its role, so a plain QAccessibleWidget with
    // the StatusBar role serves.
    if (className == QLatin1StringView(TStatusBar::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // The lambda runs when the static is first initialised, so only the first call installs the
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace bitorama
