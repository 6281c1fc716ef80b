// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_names.h"

#include <array>
#include <cstddef>

#include "base/fatal_check.h"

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
    // Every slot pass names 21 cards; each name is put together once and shared after that.
    // Only the user-interface thread names cards, so the cache needs no lock.
    static std::array<QString, kRanks.size() * kSuits.size()> names;
    QString& name = names[index];
    if (name.isNull()) {
        name = QStringLiteral("%1 of %2")
                   .arg(QLatin1String(kRanks[index % kRanks.size()]),
                        QLatin1String(kSuits[index / kRanks.size()]));
    }
    return name;
}

}  // namespace quindle
