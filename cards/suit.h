// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/palette.h"

namespace quindle {

// In the order of the card numbers: spades, hearts, clubs, diamonds.
enum class Suit { Spades, Hearts, Clubs, Diamonds };

inline constexpr Colour SuitColour(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? Colour::Red : Colour::Black;
}

}  // namespace quindle
