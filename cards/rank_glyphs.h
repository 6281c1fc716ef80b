// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/sprite.h"

namespace quindle {

// The hand-drawn rank of the corner index, in the ink '#': A, 2..10, J, Q, K.
// Precondition: rank is 1..13 (1 the ace, 11 the jack, 12 the queen, 13 the king).
const Sprite& RankGlyph(int rank);

}  // namespace quindle
