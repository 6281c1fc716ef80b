// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"

namespace quindle {

// The six back designs, in the order of their picture numbers.
enum class CardBack { Butterfly, Portrait, Fractal, SmilingFace, GreyWeave, Lattice };

PixelCanvas DrawCardBack(CardBack back);

}  // namespace quindle
