#pragma once
// A fresh register and display as the window has them right after start,
// driven through the bit buttons' handler.

#include "register/bit_register.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <string>

struct RegisterFixture {
    bitorama::NumberRegister reg;
    bitorama::Display display;

    RegisterFixture() { bitorama::FormCreate(reg, display); }
    explicit RegisterFixture(std::uint64_t value) : RegisterFixture() { compose(value); }

    void click(std::initializer_list<int> positions) {
        for (const int n : positions) {
            bitorama::BitButtonClick(reg, display, static_cast<std::uint8_t>(n));
        }
    }
    // Sets the value's bits, lowest first.
    void compose(std::uint64_t value) {
        for (int n = 0; n < bitorama::BitCount; ++n) {
            if ((value >> n) & 1U) {
                click({n});
            }
        }
    }
    QString panel(int index) const {
        return QString::fromStdString(display.StatusBar1[static_cast<std::size_t>(index)]);
    }
};

inline QString q(const std::string& s) {
    return QString::fromStdString(s);
}
