#pragma once
// One run of the window for the web page and for the replay driver: the
// register, the Display, and the events a user can raise, each handed to
// the core exactly as the desktop window hands it. A run button that is
// disabled takes no click, as on the desktop.

#include "register/bit_register.h"
#include "register/display.h"
#include "register/number_parse.h"

#include <string>
#include <string_view>

namespace bitorama {

// The forms of the total the number menu copies, in its order.
enum class CopiedForm { Grouped, Digits, Hex, Word, SpelledOut };

class WebSession {
public:
    WebSession(); // the window after FormCreate

    void bitClick(int position); // 0 ... 62; others are ignored
    void selectorStep(int step); // an arrow of the up-down, or Ctrl+Up / Ctrl+Down
    void ok();
    void all();
    void retry();
    // A number pasted or taken from the address: loaded by the path of
    // clicks when accepted, otherwise nothing changes.
    ParsedNumber loadText(std::string_view text);

    std::string numberText(CopiedForm form) const;

    const NumberRegister& numberRegister() const { return Register_; }
    const Display& display() const { return Display_; }

private:
    NumberRegister Register_;
    Display Display_;
};

// What a bit's column tells assistive technology and the tooltip, as the
// desktop window words it: "Bit 5, Wert 32, gesetzt", "Bit 5 gesetzt",
// "2^5 = 32".
struct BitTexts {
    std::string ButtonName;
    std::string ShapeName;
    std::string ToolTip;
};
BitTexts BitColumnTexts(int position, bool set);

} // namespace bitorama
