// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>
#include <span>

#include "cards/card_set.h"
#include "cards/palette.h"

namespace quindle {

// A picture as palette indices into kPalette, row by row from the top, each row from the left.
struct ArtImage {
    int width;
    int height;
    std::span<const std::uint8_t> pixels;
};

// The art is drawn at build time and compiled in, so none of these costs anything at run time.

// Card picture number n, 71 x 96. Precondition: n is 1..62.
const ArtImage& CardArt(int n);
// The main window's icon, 16 x 16, without a transparent pixel.
const ArtImage& ProgramIconArt();
// The About box's icon, 16 x 16.
const ArtImage& AboutIconArt();

}  // namespace quindle
