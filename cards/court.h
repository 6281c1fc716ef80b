// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstddef>

#include "base/fatal_check.h"
#include "cards/suit.h"

namespace quindle {

inline constexpr std::size_t kCourtCount = 12;

// Where a court stands among the twelve, in the order of the card numbers: the jack, queen and
// king of spades, then those of hearts, clubs and diamonds.
// Precondition: rank is 11..13.
inline std::size_t CourtIndex(Suit suit, int rank) {
    FatalCheck(rank >= 11 && rank <= 13);
    return static_cast<std::size_t>(suit) * 3 + static_cast<std::size_t>(rank - 11);
}

}  // namespace quindle
