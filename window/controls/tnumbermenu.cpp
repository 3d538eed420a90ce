#include "tnumbermenu.h"

#include "form_qt.h"

#include "session/rules.h"

#include <QAction>

#include <algorithm>

TNumberMenu::TNumberMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("NumberMenu"));
    const auto rows = bitorama::NumberMenuRows();
    Entries_.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bitorama::MenuRow& row = rows[i];
        if (row.SeparatorBefore)
            addSeparator();
        QAction* action = addAction(bitorama::TextOf(row.Caption));
        action->setObjectName(bitorama::TextOf(row.Name));
        // A switch shows its state by a check mark; the window sets it.
        action->setCheckable(row.Checkable);
        // The window's own keys do the work; here they are only shown.
        if (!row.Chord.empty()) {
            action->setShortcut(
                QKeySequence(bitorama::TextOf(row.Chord), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        connect(action, &QAction::triggered, this,
                [this, index = static_cast<int>(i)] { emit rowChosen(index); });
        Entries_.push_back(action);
    }
    // The pointer or a key made a row the active one.
    connect(this, &QMenu::hovered, this, [this](QAction* action) {
        const auto at = std::find(Entries_.begin(), Entries_.end(), action);
        if (at != Entries_.end())
            emit rowPointed(static_cast<int>(at - Entries_.begin()));
    });
}

QAction* TNumberMenu::entry(int row) const {
    if (row < 0 || row >= static_cast<int>(Entries_.size()))
        return nullptr;
    return Entries_[static_cast<std::size_t>(row)];
}

int TNumberMenu::activeRow() const {
    const auto at = std::find(Entries_.begin(), Entries_.end(), activeAction());
    return at == Entries_.end() ? -1 : static_cast<int>(at - Entries_.begin());
}
