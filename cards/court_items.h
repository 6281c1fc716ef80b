// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/sprite.h"
#include "cards/suit.h"

namespace quindle {

// What a court figure holds in its hand.
struct HeldItem {
    Sprite art;
    // The pixel of the art that the hand closes round.
    int gripX;
    int gripY;
};

// Every court holds its own thing.
// Precondition: rank is 11..13.
const HeldItem& CourtItem(Suit suit, int rank);

}  // namespace quindle
