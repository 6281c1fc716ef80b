// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/card_pictures.h"

#include "base/fatal_check.h"
#include "cards/card_backs.h"
#include "cards/crown_cards.h"
#include "cards/markers.h"
#include "cards/playing_card.h"

namespace quindle {

PixelCanvas DrawCardPicture(int n) {
    FatalCheck(n >= 1 && n <= kCardPictureCount);
    constexpr int firstPlayingCard = 2;
    constexpr int lastPlayingCard = 53;
    constexpr int firstBack = 56;
    if (n >= firstPlayingCard && n <= lastPlayingCard) {
        const int index = n - firstPlayingCard;
        return DrawPlayingCard(static_cast<Suit>(index / 13), index % 13 + 1);
    }
    switch (n) {
        case 1:
            return DrawRingMarker();
        case 54:
            return DrawJoker();
        case 55:
            return DrawCrownCard();
        case 62:
            return DrawCrossMarker();
        default:
            return DrawCardBack(static_cast<CardBack>(n - firstBack));
    }
}

}  // namespace quindle
