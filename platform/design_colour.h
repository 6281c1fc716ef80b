// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace quindle {

// A colour of a window design: a fixed RGB triple or one of the system's named colours, which
// the platform's palette resolves.
class DesignColour {
public:
    enum class System { WindowText, ButtonFace, ButtonText };

    static constexpr DesignColour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return DesignColour(red, green, blue);
    }
    static constexpr DesignColour Named(System system) { return DesignColour(system); }

    QColor Resolve(const QPalette& palette) const;

private:
    constexpr DesignColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : red_(red), green_(green), blue_(blue) {}
    constexpr explicit DesignColour(System system) : system_(system), isSystem_(true) {}

    std::uint8_t red_ = 0;
    std::uint8_t green_ = 0;
    std::uint8_t blue_ = 0;
    System system_ = System::WindowText;
    bool isSystem_ = false;
};

}  // namespace quindle
