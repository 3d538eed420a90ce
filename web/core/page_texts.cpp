/*
 * Builds the JSON texts the page needs for its number menu and message boxes, and the notes it
 * shows where the browser cannot do what the window does. The menu rows come from the core's
 * NumberMenuRows, so the page's menu follows the core's order and wording.
 */
#include "form_json.h"
#include "view_json.h"

#include "register/display.h"
#include "session/rules.h"

namespace bitorama {

std::string PageTextsJson() {
    // The number menu's rows as the core has them: the page builds its menu
    // from these and hands the keys pressed inside it to the session.
    std::string menu = "[";
    for (const MenuRow& row : NumberMenuRows()) {
        // While the text holds only the opening bracket, no row has been written yet, so a comma
        // goes before every row but the first.
        if (menu.size() > 1)
            menu += ',';
        menu += "{\"name\":" + JsonString(row.Name) + ",\"caption\":" + JsonString(row.Caption) +
                ",\"keys\":" + JsonString(row.Shown) +
                ",\"separator\":" + (row.SeparatorBefore ? "true" : "false") +
                ",\"checkable\":" + (row.Checkable ? "true" : "false") + "}";
    }
    menu += "]";
    return "{\"menu\":" + menu + ",\"menuName\":" + JsonString(NumberMenuName) +
           ",\"messageOk\":" + JsonString(MessageOk) + ",\"aidsTitle\":" + JsonString(AidsTitle) +
           ",\"totalPanel\":" + std::to_string(TotalPanel) + "}";
}

std::optional<Message> PageNote(std::string_view name) {
    if (name == "close")
        return Message{"CloseNote", "Schließen",
                       "Der Browser lässt die Seite sich nicht selbst schließen. Sie kann mit dem "
                       "Tab oder dem Browserfenster geschlossen werden; die Zahl steht in der "
                       "Adresse und geht nicht verloren."};
    if (name == "clipboard")
        return Message{"ClipboardNote", std::string(PasteTitle),
                       "Der Browser lässt die Seite die Zwischenablage nicht lesen. Mit Strg+V "
                       "oder Umschalt+Einfg wird die Zahl eingefügt."};
    // Any other name, the empty one included, has no note.
    return std::nullopt;
}

} // namespace bitorama
