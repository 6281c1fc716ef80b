// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/sprite.h"
#include "cards/suit.h"

namespace quindle {

inline constexpr int kCourtHeadWidth = 17;

// A court figure's head with its headdress, hair and beard, upright, kCourtHeadWidth pixels
// wide with the middle of the face on its middle column; every court has its own.
// Precondition: rank is 11..13.
const Sprite& CourtHead(Suit suit, int rank);

}  // namespace quindle
