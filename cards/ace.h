// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"
#include "cards/suit.h"

namespace quindle {

// The middle of an ace: one large ornamented spade for the ace of spades, one large pip
// otherwise.
void DrawAce(PixelCanvas& card, Suit suit);

}  // namespace quindle
