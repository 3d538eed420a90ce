#include "form_json.h"

#include "display_json.h"

#include "register/display.h"
#include "register/number_texts.h"

#include <string>

namespace bitorama {

namespace {

struct Face {
    const char* family;
    int pixels;
    bool bold;
    bool italic;
};

struct Control {
    const char* name;
    const char* kind;
    const char* parent;
    int left, top, width, height;
    const char* caption;
    Face face;
    const char* colour;
    const char* accessibleName;
    const char* extra; // further JSON fields, or ""
};

constexpr Face Sans{"Liberation Sans", 11, false, false};
constexpr Face SerifBI(int px) {
    return {"Liberation Serif", px, true, true};
}
constexpr Face Mono{"Liberation Mono", 19, true, false};
constexpr Face MonoEdit{"Liberation Mono", 16, true, false};

std::string faceJson(const Face& f) {
    return std::string("{\"family\":") + JsonString(f.family) +
           ",\"pixels\":" + std::to_string(f.pixels) + ",\"bold\":" + (f.bold ? "true" : "false") +
           ",\"italic\":" + (f.italic ? "true" : "false") + "}";
}

std::string rectJson(int left, int top, int width, int height) {
    return "\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(top) +
           ",\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height);
}

} // namespace

std::string FormJson() {
    const Control table[] = {
        {"Panel1", "panel", "Form1", 8, 8, 1521, 441, "", Sans, nullptr, nullptr, ""},
        {"StaticText27", "staticText", "Panel1", 8, 8, 355, 28, "Bitorama", SerifBI(21), "#800000", nullptr, ""},
        {"StaticText23", "staticText", "Panel1", 1080, 16, 40, 18, "Erstellt:", SerifBI(11), "#008000", nullptr, ""},
        {"StaticText24", "staticText", "Panel1", 1120, 16, 52, 18, "23.6.2023", SerifBI(11), "#008000", nullptr, ""},
        {"StaticText25", "staticText", "Panel1", 1328, 16, 110, 18, "Aktueller Arbeitsstand:", SerifBI(11), "#ff0000", nullptr, ""},
        {"StaticText26", "staticText", "Panel1", 1448, 16, 46, 18, "3.6.2024", SerifBI(11), "#ff0000", nullptr, ""},
        {"GroupBox1", "groupBox", "Panel1", 0, 40, 1505, 225, "Eingabe-Komplex", Sans, nullptr, nullptr, ""},
        {"StaticText2", "staticText", "GroupBox1", 8, 136, 184, 23, "Aktueller Gesamtwertwert:", SerifBI(16), nullptr, nullptr, ""},
        {"SumValueLabel", "fittedLabel", "GroupBox1", 200, 136, 11, 22, "0", Mono, nullptr, nullptr, ""},
        {"StaticText1", "staticText", "GroupBox1", 600, 136, 161, 23, "Aktueller Eingabewert:", SerifBI(16), nullptr, nullptr, ""},
        {"PotenzLabel", "fittedLabel", "GroupBox1", 760, 136, 11, 22, "0", Mono, nullptr, nullptr, ""},
        {"StaticText3", "staticText", "GroupBox1", 1088, 136, 399, 20, "... wer mehr wissen will: https://www.example.org/vorsaetze.html", SerifBI(13), "#000080", nullptr, ""},
        {"StaticText22", "staticText", "GroupBox1", 1200, 168, 26, 17, "HEX", Sans, nullptr, nullptr, ",\"buddy\":\"HEXEdit\""},
        {"HEXEdit", "disabledEdit", "GroupBox1", 1256, 160, 233, 26, "0", MonoEdit, nullptr, "HEX", ""},
        {"StaticText28", "staticText", "GroupBox1", 8, 184, 103, 26, "Zahlwort:", Mono, nullptr, nullptr, ""},
        {"WordLabel", "fittedLabel", "GroupBox1", 128, 184, 11, 22, "0", {"Liberation Mono", 19, true, true}, nullptr, nullptr, ""},
        {"GroupBox2", "groupBox", "Panel1", 0, 272, 1233, 161, "Prüfung auf Teilbarkeit", Sans, nullptr, nullptr, ""},
        {"NoteLabel1", "fittedLabel", "GroupBox2", 40, 48, 349, 22, "", SerifBI(19), nullptr, nullptr, ""},
        {"NoteLabel2", "fittedLabel", "GroupBox2", 40, 88, 310, 22, "", SerifBI(19), nullptr, nullptr, ""},
        {"CtrlUpDown", "upDown", "GroupBox2", 1176, 24, 17, 25, "", Sans, nullptr, "Teiler wählen", ",\"minimum\":2,\"maximum\":10"},
        {"CtrlEdit", "disabledEdit", "GroupBox2", 1192, 24, 25, 26, "2", MonoEdit, nullptr, "Teiler", ""},
        {"TestAllBitBtn", "pictureButton", "GroupBox2", 1040, 80, 179, 25, "&Alle", Sans, nullptr, nullptr, ",\"picture\":\"All\""},
        {"GroupBox3", "groupBox", "Panel1", 1256, 272, 249, 161, "Programmsteuerung", Sans, nullptr, nullptr, ""},
        {"OKBtn", "pictureButton", "GroupBox3", 16, 32, 217, 25, "Teilbarkeiten prüfen", Sans, nullptr, nullptr, ",\"picture\":\"OK\""},
        {"RetryBtn", "pictureButton", "GroupBox3", 16, 80, 217, 25, "&Wiederholen", Sans, nullptr, nullptr, ",\"picture\":\"Retry\""},
        {"CloseBtn", "pictureButton", "GroupBox3", 16, 128, 217, 25, "S&chließen", Sans, nullptr, nullptr, ",\"picture\":\"Close\""},
        {"StatusBar1", "statusBar", "Form1", 0, 450, 1533, 19, "", Sans, nullptr, nullptr, ""},
    };
    std::string controls;
    const auto add = [&controls](const Control& c, const std::string& caption) {
        if (!controls.empty())
            controls += ',';
        controls += std::string("{\"name\":") + JsonString(c.name) + ",\"kind\":" +
                    JsonString(c.kind) + ",\"parent\":" + JsonString(c.parent) + "," +
                    rectJson(c.left, c.top, c.width, c.height) + ",\"caption\":" +
                    JsonString(caption) + ",\"face\":" + faceJson(c.face) + ",\"colour\":" +
                    (c.colour ? JsonString(c.colour) : "null") + ",\"accessibleName\":" +
                    (c.accessibleName ? JsonString(c.accessibleName) : "null") + c.extra + "}";
    };
    for (const Control& c : table) {
        add(c, c.caption);
        if (std::string(c.name) == "TestAllBitBtn") {
            for (int d = MinDivisor; d <= MaxDivisor; ++d) {
                for (bool divisible : {true, false}) {
                    const std::string name = "StaticText" + std::to_string(VerdictText(d, divisible));
                    const int row = 8 + 16 * (d - 2);
                    Control v{nullptr, "staticText", "GroupBox2", 0, 0, 0, 0, "", SerifBI(13),
                              divisible ? "#008000" : "#ff0000", nullptr, ""};
                    if (divisible) {
                        v.left = d < 10 ? 736 : 728;
                        v.top = d < 10 ? row : 136;
                        v.width = d < 10 ? 101 : 108;
                    } else {
                        v.left = 856;
                        v.top = d < 10 ? row : 133;
                        v.width = d < 10 ? 132 : 139;
                    }
                    v.height = 20;
                    v.name = name.c_str();
                    add(v, (divisible ? "teilbar durch " : "nicht teilbar durch ") +
                               std::to_string(d) + "!!!");
                }
            }
        }
    }
    std::string columns;
    for (int n = 0; n < BitCount; ++n) {
        const std::string tag = std::to_string(n);
        const auto label = [&](int left, int top, const std::string& caption) {
            return "{\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(top) +
                   ",\"caption\":" + JsonString(caption) + "}";
        };
        if (n > 0)
            columns += ',';
        columns += "{\"position\":" + tag + ",\"tag\":" + tag + ",\"caption\":" +
                   JsonString(PlainDecimalText(n)) + ",\"shape\":{" +
                   rectJson(1473 - 23 * n, 15, 13, 65) + "},\"button\":{" +
                   rectJson(1470 - 23 * n, 70, 18, 25) + "},\"base\":" +
                   label(1470 - 23 * n, 110, "2") + ",\"exponent\":" +
                   label(1477 - 23 * n, 105, PlainDecimalText(n)) + "}";
    }
    return "{\"clientWidth\":1533,\"clientHeight\":469,\"firstVerdictText\":" +
           std::to_string(FirstVerdictText) + ",\"controls\":[" + controls +
           "],\"statusPanels\":[150,150,150,150,60,50,60,50,60,50,60,50,65,50,60,50,60,50,50],"
           "\"bitRowParent\":\"GroupBox1\",\"bitRow\":{\"buttonFace\":" +
           faceJson(Sans) + ",\"baseFace\":" + faceJson({"Liberation Sans", 13, false, false}) +
           ",\"exponentFace\":" + faceJson({"Liberation Sans", 5, false, false}) +
           "},\"bitColumns\":[" + columns + "]}";
}

} // namespace bitorama
