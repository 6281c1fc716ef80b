// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>

#include "engine/arrangement.h"
#include "engine/random_functions.h"

namespace quindle {

// For each position i of first..first + count - 1 in ascending order: draws j over the whole
// range, then exchanges the cards at i and j. One value of the sequence per position.
// Precondition: count >= 1 and the range lies within 1..53.
void SwapPass(Arrangement& arrangement, std::int16_t first, std::int16_t count,
              RandomFunctions& random);

// Fills positions 2..53 with the pack in card-number order and shuffles them; 52 draws.
void ShuffleDeck(Arrangement& deck, RandomFunctions& random);

// Shuffles each column within itself, columns 1, 2, 3 in turn; 21 draws. Every card keeps its
// column, and positions 1 and 23..53 are left alone.
void ShuffleColumns(Arrangement& arrangement, RandomFunctions& random);

// Shuffles the 21 table cards across all columns; 21 draws. Positions 1 and 23..53 are left
// alone.
void ShuffleTable(Arrangement& deck, RandomFunctions& random);

// Copies positions 2..53 of the deck, the undealt cards included, into the display deck.
void CopyToDisplayDeck(const Arrangement& deck, Arrangement& displayDeck);

}  // namespace quindle
