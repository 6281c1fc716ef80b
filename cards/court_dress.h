// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/palette.h"
#include "cards/sprite.h"
#include "cards/suit.h"

namespace quindle {

// The figures' clothes are drawn with two stand-in colours, which each court's cloth then
// covers; neither appears on a finished card.
inline constexpr Colour kRobeStandIn = Colour::Magenta;
inline constexpr Colour kMantleStandIn = Colour::Cyan;

// The shoulders and the chest down to the belt, one cut for each rank, as wide as the panel's
// inside: 'M' marks the robe and 'C' the mantle.
// Precondition: rank is 11..13.
const Sprite& CourtBody(int rank);

// Two small tiles, repeated over the robe and over the mantle.
struct CourtCloth {
    Sprite robe;
    Sprite mantle;
};

// Every court wears its own pair of patterns.
// Precondition: rank is 11..13.
const CourtCloth& CourtClothOf(Suit suit, int rank);

}  // namespace quindle
