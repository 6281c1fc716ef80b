// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/card_set.h"
#include "cards/palette.h"
#include "cards/pixel_canvas.h"

namespace quindle {

// A card-sized canvas filled with the field colour inside the black outline with cut corners,
// and the three pixels outside the outline in each corner in the corner colour.
PixelCanvas BlankCard(Colour field, Colour corners);

// Whether (x, y) lies inside the outline.
constexpr bool InCardField(int x, int y) {
    const bool inBox = x >= 1 && x <= kCardWidth - 2 && y >= 1 && y <= kCardHeight - 2;
    const bool onCutCorner = (x == 1 || x == kCardWidth - 2) && (y == 1 || y == kCardHeight - 2);
    return inBox && !onCutCorner;
}

}  // namespace quindle
