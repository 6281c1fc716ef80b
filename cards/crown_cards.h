// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"

namespace quindle {

// The joker: the word Joker above a jewelled crown on a white card with an inner line.
PixelCanvas DrawJoker();
// The same card and crown without the word, the crown higher up.
PixelCanvas DrawCrownCard();

}  // namespace quindle
