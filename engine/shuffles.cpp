// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/shuffles.h"

#include <utility>

#include "base/fatal_check.h"
#include "engine/column.h"
#include "engine/draw.h"

namespace quindle {
namespace {

// The pack lies at positions 2..53, first the 21 table cards, then the undealt ones.
constexpr std::int16_t kFirstPackPosition = 2;
constexpr std::int16_t kPackSize = 52;

}  // namespace

void SwapPass(Arrangement& arrangement, std::int16_t first, std::int16_t count,
              RandomFunctions& random) {
    const std::int16_t last = CheckedSum(first, CheckedSum(count, -1));
    for (std::int16_t i = first; i <= last; i = CheckedSum(i, 1)) {
        // The draw comes first: j may lie anywhere in the range, i itself included.
        const std::int16_t j = Draw(random.Rnd(), count, first);
        std::swap(arrangement[i], arrangement[j]);
    }
}

void ShuffleDeck(Arrangement& deck, RandomFunctions& random) {
    static_assert(kFirstPackPosition == kFirstPlayingCard);
    for (std::int16_t p = kFirstPackPosition; p <= Arrangement::kLastPosition;
         p = CheckedSum(p, 1)) {
        deck[p] = p;
    }
    SwapPass(deck, kFirstPackPosition, kPackSize, random);
}

void ShuffleColumns(Arrangement& arrangement, RandomFunctions& random) {
    for (const Column column : kColumns) {
        SwapPass(arrangement, TopPosition(column), kCardsPerColumn, random);
    }
}

void ShuffleTable(Arrangement& deck, RandomFunctions& random) {
    SwapPass(deck, Arrangement::kFirstTablePosition, kTableSize, random);
}

void CopyToDisplayDeck(const Arrangement& deck, Arrangement& displayDeck) {
    for (std::int16_t p = kFirstPackPosition; p <= Arrangement::kLastPosition;
         p = CheckedSum(p, 1)) {
        displayDeck[p] = deck[p];
    }
}

}  // namespace quindle
