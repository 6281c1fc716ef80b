// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"
#include "cards/suit.h"

namespace quindle {

// Whether a point lies inside the suit's shape, with the shape filling the box u, v in
// -1024..1024 (v grows downwards).
bool InsideSuitShape(Suit suit, int u, int v);

// Fills the suit's shape, scaled to the box, for the signs too large to draw by hand: a pixel
// is filled when most of it lies inside the shape. Precondition: width and height are positive.
void FillSuitShape(PixelCanvas& canvas, Suit suit, int left, int top, int width, int height,
                   Colour colour);

}  // namespace quindle
