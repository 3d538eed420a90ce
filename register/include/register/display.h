#pragma once
// What every named control of the main window shows, as plain values.
//
// The handlers of the register and of the divisibility checks change a
// Display; the window renders it onto its widgets after every event. A
// default-constructed Display is the window exactly as laid out at design
// time, before FormCreate runs.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bitorama {

inline constexpr int BitCount = 63;
inline constexpr int StatusPanelCount = 19;
// Status panels the register writes besides the triad panels (group_words.h):
// the grouped total and the last power in plain decimal.
inline constexpr int TotalPanel = 1;
inline constexpr int LastPowerPanel = 3;

// Verdict texts are StaticText4 ... StaticText21.
inline constexpr int FirstVerdictText = 4;
inline constexpr int LastVerdictText = 21;
inline constexpr int VerdictTextCount = LastVerdictText - FirstVerdictText + 1;

inline constexpr int MinDivisor = 2;
inline constexpr int MaxDivisor = 10;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Indicator fills: gray is a clear position, any other fill a set one.
inline constexpr Rgb Gray{128, 128, 128};
inline constexpr Rgb Red{255, 0, 0};

struct Display {
    std::string PotenzLabel = "0";
    std::string SumValueLabel = "0";
    std::string WordLabel = "0";
    // The total spelled out in full ("neun Trillionen ..."), shown as the
    // tooltip and accessible description of WordLabel and its caption.
    std::string SpelledOutWord = "null";
    std::string HEXEdit = "0";
    std::string CtrlEdit = "2";
    std::string NoteLabel1 = "jede gerade Zahl größer 0 ist durch 2 teilbar";
    std::string NoteLabel2 = "das Bit 0 muss den Binärwert 0 führen";
    bool NoteLabel2Visible = true;

    // Texts of the panels of StatusBar1, indexed from 0.
    std::array<std::string, StatusPanelCount> StatusBar1 = {"Aktueller Gesamtwert",
                                                            "",
                                                            "letzte Zweierpotenz:",
                                                            "",
                                                            "",
                                                            "0",
                                                            "Trillionen",
                                                            "0",
                                                            "Billiarden",
                                                            "0",
                                                            "Billionen",
                                                            "0",
                                                            "Milliarden",
                                                            "0",
                                                            "Millionen",
                                                            "0",
                                                            "Tausend",
                                                            "0",
                                                            ""};

    bool OKBtnEnabled = true;
    bool TestAllBitBtnEnabled = true;
    bool RetryBtnEnabled = false;

    int CtrlUpDownPosition = 2;

    // Fill colour of the indicator of each bit position.
    std::array<Rgb, BitCount> BitShapes = filled(Gray);

    // Visibility of StaticText4 ... StaticText21; see verdictVisible().
    std::array<bool, VerdictTextCount> VerdictVisible{};

    bool& verdictVisible(int staticTextNumber) {
        return VerdictVisible[static_cast<std::size_t>(staticTextNumber - FirstVerdictText)];
    }
    bool verdictVisible(int staticTextNumber) const {
        return VerdictVisible[static_cast<std::size_t>(staticTextNumber - FirstVerdictText)];
    }

    // The working behind each verdict text, shown as its tooltip: the rule
    // applied to the value of the run that showed the text. Empty for a text
    // no run has shown since the start or the last reset.
    std::array<std::string, VerdictTextCount> VerdictWorking{};

    std::string& verdictWorking(int staticTextNumber) {
        return VerdictWorking[static_cast<std::size_t>(staticTextNumber - FirstVerdictText)];
    }
    const std::string& verdictWorking(int staticTextNumber) const {
        return VerdictWorking[static_cast<std::size_t>(staticTextNumber - FirstVerdictText)];
    }

    friend bool operator==(const Display&, const Display&) = default;

private:
    static constexpr std::array<Rgb, BitCount> filled(Rgb colour) {
        std::array<Rgb, BitCount> all{};
        all.fill(colour);
        return all;
    }
};

// The number of the static text that shows the verdict for divisor d
// (2 ... 10): "teilbar durch d!!!" or "nicht teilbar durch d!!!".
constexpr int VerdictText(int divisor, bool divisible) {
    return divisible ? divisor + 2 : divisor + 11;
}

} // namespace bitorama
