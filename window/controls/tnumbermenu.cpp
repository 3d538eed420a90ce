#include "tnumbermenu.h"

#include <QAction>

TNumberMenu::TNumberMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("NumberMenu"));
    const struct {
        const char* name;
        QString caption;
        NumberForm form;
        QKeySequence keys;
    } copies[] = {
        {"CopyGroupedAction", QStringLiteral("&Zahl kopieren"), NumberForm::Grouped,
         QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"CopyDigitsAction", QStringLiteral("Z&iffern kopieren"), NumberForm::Digits, {}},
        {"CopyHexAction", QStringLiteral("&Hexadezimal kopieren"), NumberForm::Hex, {}},
        {"CopyWordAction", QStringLiteral("Zahl&wort kopieren"), NumberForm::Word, {}},
        {"CopySpelledOutAction",
         QStringLiteral("Zahlwort &ausgeschrieben kopieren"),
         NumberForm::SpelledOut,
         {}},
    };
    for (const auto& copy : copies) {
        QAction* action = addAction(copy.caption);
        action->setObjectName(QString::fromLatin1(copy.name));
        // The window's own shortcuts do the work; here they are only shown.
        action->setShortcut(copy.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this,
                [this, form = copy.form] { emit copyRequested(form); });
    }
    addSeparator();
    QAction* paste = addAction(QStringLiteral("Zahl &einfügen"));
    paste->setObjectName(QStringLiteral("PasteAction"));
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    paste->setShortcutContext(Qt::WidgetShortcut);
    connect(paste, &QAction::triggered, this, &TNumberMenu::pasteRequested);
}
