// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>

namespace quindle {

// The sixteen colours of the classic 4-bit palette, in their usual order, and a transparent
// entry that only the window icons use. A pixel of the art is one of these indices.
enum class Colour : std::uint8_t {
    Black,
    DarkRed,
    DarkGreen,
    DarkYellow,
    DarkBlue,
    DarkMagenta,
    DarkCyan,
    DarkGrey,
    LightGrey,
    Red,
    Green,
    Yellow,
    Blue,
    Magenta,
    Cyan,
    White,
    Transparent,
};

inline constexpr std::size_t kPaletteSize = 17;

// Each entry as 0xAARRGGBB.
inline constexpr std::array<std::uint32_t, kPaletteSize> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
    0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
    0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF, 0x00000000,
};

}  // namespace quindle
