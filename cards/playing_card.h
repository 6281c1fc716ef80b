// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"
#include "cards/suit.h"

namespace quindle {

// The face of a playing card: the rank and suit in the top-left corner and turned in the
// bottom-right one, and the pips, the ace's sign or the court figure between them.
// Precondition: rank is 1..13 (1 the ace, 11 the jack, 12 the queen, 13 the king).
PixelCanvas DrawPlayingCard(Suit suit, int rank);

}  // namespace quindle
