// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"
#include "cards/suit.h"

namespace quindle {

// The two-headed court figure of a jack, queen or king in its black-lined panel.
// Precondition: rank is 11..13.
void DrawCourtFigure(PixelCanvas& card, Suit suit, int rank);

}  // namespace quindle
