// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/ace.h"

#include "cards/card_frame.h"
#include "cards/suit_shapes.h"

namespace quindle {
namespace {

// A box of the given size in the middle of the card.
void FillCentred(PixelCanvas& card, Suit suit, int width, int height, Colour colour) {
    FillSuitShape(card, suit, (kCardWidth - width) / 2, (kCardHeight - height) / 2, width, height,
                  colour);
}

void DrawAceOfSpades(PixelCanvas& card) {
    FillCentred(card, Suit::Spades, 43, 50, Colour::Black);
    FillCentred(card, Suit::Spades, 35, 42, Colour::White);
    FillCentred(card, Suit::Spades, 31, 38, Colour::Black);
}

}  // namespace

void DrawAce(PixelCanvas& card, Suit suit) {
    if (suit == Suit::Spades) {
        DrawAceOfSpades(card);
        return;
    }
    FillCentred(card, suit, 19, 21, SuitColour(suit));
}

}  // namespace quindle
