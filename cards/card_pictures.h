// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/card_set.h"
#include "cards/pixel_canvas.h"

namespace quindle {

// Picture number n of the card set, 71 x 96: 1 the ring marker, 2..53 the playing cards by suit
// (spades, hearts, clubs, diamonds) and rank (ace to king), 54 the joker, 55 the crown card,
// 56..61 the back designs, 62 the cross marker. Precondition: n is 1..62.
PixelCanvas DrawCardPicture(int n);

}  // namespace quindle
