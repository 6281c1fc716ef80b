// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_names.h"

#include <array>
#include <cstddef>

#include "engine/fatal_check.h"

namespace quindle {
namespace {

// The picture set's order: suits of 13 in this order, each from ace to king.
constexpr std::array<const char*, 4> kSuits = {"spades", "hearts", "clubs", "diamonds"};
constexpr std::array<const char*, 13> kRanks = {"Ace",  "Two",   "Three", "Four", "Five",
                                                "Six",  "Seven", "Eight", "Nine", "Ten",
                                                "Jack", "Queen", "King"};

}  // namespace

QString CardName(CardNumber n) {
    FatalCheck(n >= kFirstPlayingCard && n <= kLastPlayingCard);
    const auto index = static_cast<std::size_t>(n - kFirstPlayingCard);
    return QStringLiteral("%1 of %2")
        .arg(QLatin1String(kRanks[index % kRanks.size()]),
             QLatin1String(kSuits[index / kRanks.size()]));
}

}  // namespace quindle
