// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/markers.h"

#include "cards/card_frame.h"
#include "cards/shapes.h"

namespace quindle {

PixelCanvas DrawRingMarker() {
    PixelCanvas card = BlankCard(Colour::DarkGreen, Colour::DarkGreen);
    // Centre and radii in half pixels: the ring sits in the card's middle.
    FillEllipse(card, kCardWidth, kCardHeight, 44, 44, Colour::Green);
    FillEllipse(card, kCardWidth, kCardHeight, 30, 30, Colour::DarkGreen);
    return card;
}

PixelCanvas DrawCrossMarker() {
    PixelCanvas card = BlankCard(Colour::DarkGreen, Colour::DarkGreen);
    constexpr int inset = 18;  // half pixels from the edges
    constexpr int right = 2 * kCardWidth - inset;
    constexpr int bottom = 2 * kCardHeight - inset;
    DrawStroke(card, inset, inset, right, bottom, 6, Colour::Red);
    DrawStroke(card, right, inset, inset, bottom, 6, Colour::Red);
    return card;
}

}  // namespace quindle
