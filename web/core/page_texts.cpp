#include "display_json.h"
#include "form_json.h"

namespace bitorama {

std::string PageTextsJson() {
    const auto entry = [](const char* name, const char* caption, const char* keys, int form) {
        return std::string("{\"name\":") + JsonString(name) +
               ",\"caption\":" + JsonString(caption) + ",\"keys\":" + JsonString(keys) +
               ",\"form\":" + std::to_string(form) + "}";
    };
    std::string menu = "[" + entry("CopyGroupedAction", "&Zahl kopieren", "Strg+C", 0) + "," +
                       entry("CopyDigitsAction", "Z&iffern kopieren", "", 1) + "," +
                       entry("CopyHexAction", "&Hexadezimal kopieren", "", 2) + "," +
                       entry("CopyWordAction", "Zahl&wort kopieren", "", 3) + "," +
                       entry("CopySpelledOutAction", "Zahlwort &ausgeschrieben kopieren", "", 4) +
                       "," + entry("PasteAction", "Zahl &einfügen", "Strg+V", -1) + "]";
    std::string out = "{";
    const auto field = [&out](const char* name, const std::string& json) {
        if (out.size() > 1)
            out += ',';
        out += JsonString(name) + ":" + json;
    };
    field("menu", menu);
    field("pasteTitle", JsonString("Zahl einfügen"));
    field("addressTitle", JsonString("Zahl aus der Adresse"));
    // After a refused address, what the page shows instead.
    field("addressAtStart", JsonString("Die Seite beginnt bei 0."));
    field("addressKept", JsonString("Die Zahl bleibt, wie sie war."));
    field("messageOk", JsonString("OK"));
    field("pasteByKeys",
          JsonString("Der Browser lässt die Seite die Zwischenablage nicht lesen. Mit Strg+V "
                     "oder Umschalt+Einfg wird die Zahl eingefügt."));
    field("closeTitle", JsonString("Schließen"));
    field("closeNote",
          JsonString("Der Browser lässt die Seite sich nicht selbst schließen. Sie kann mit dem "
                     "Tab oder dem Browserfenster geschlossen werden; die Zahl steht in der "
                     "Adresse und geht nicht verloren."));
    field("menuName", JsonString("Zahl"));
    out += "}";
    return out;
}

} // namespace bitorama
