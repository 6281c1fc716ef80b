// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/card_frame.h"

namespace quindle {

PixelCanvas BlankCard(Colour field, Colour corners) {
    constexpr int right = kCardWidth - 1;
    constexpr int bottom = kCardHeight - 1;
    PixelCanvas card(kCardWidth, kCardHeight, field);
    card.FillRect(2, 0, kCardWidth - 4, 1, Colour::Black);
    card.FillRect(2, bottom, kCardWidth - 4, 1, Colour::Black);
    card.FillRect(0, 2, 1, kCardHeight - 4, Colour::Black);
    card.FillRect(right, 2, 1, kCardHeight - 4, Colour::Black);
    for (const int x : {1, right - 1}) {
        for (const int y : {1, bottom - 1}) {
            card.Set(x, y, Colour::Black);
        }
    }
    // In each corner: the corner pixel and its neighbours along both edges.
    for (const int x : {0, right}) {
        for (const int y : {0, bottom}) {
            const int inwardX = x == 0 ? 1 : -1;
            const int inwardY = y == 0 ? 1 : -1;
            card.Set(x, y, corners);
            card.Set(x + inwardX, y, corners);
            card.Set(x, y + inwardY, corners);
        }
    }
    return card;
}

}  // namespace quindle
