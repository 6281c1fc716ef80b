// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"
#include "cards/suit.h"

namespace quindle {

// The pips of a number card in the customary arrangement, those below the middle turned
// upside down. Precondition: count is 2..10.
void DrawPips(PixelCanvas& card, Suit suit, int count);

}  // namespace quindle
