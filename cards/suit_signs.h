// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/sprite.h"
#include "cards/suit.h"

namespace quindle {

// The hand-drawn suit signs: the small one of the corner index and the pip of the number cards.
enum class SuitSize { Corner, Pip };

// Drawn in the ink '#', so the caller picks the colour.
const Sprite& SuitSign(Suit suit, SuitSize size);

}  // namespace quindle
