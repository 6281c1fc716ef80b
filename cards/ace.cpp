// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/ace.h"

#include "cards/card_frame.h"
#include "cards/sprite.h"
#include "cards/suit_shapes.h"

namespace quindle {
namespace {

// The large spade with a white line inside its edge and a smaller sign within.
const Sprite kAceOfSpades = {
    "....................K....................", "...................KKK...................",
    "...................KKK...................", "..................KKKKK..................",
    ".................KKKKKKK.................", ".................KKKKKKK.................",
    "................KKKKKKKKK................", "...............KKKKK.KKKKK...............",
    "...............KKKK.K.KKKK...............", "..............KKKK.KKK.KKKK..............",
    ".............KKKK.KKKKK.KKKK.............", ".............KKK.KKKKKKK.KKK.............",
    "............KKK.KKKKKKKKK.KKK............", "...........KKKK.KKKKKKKKK.KKKK...........",
    "...........KKK.KKKKKKKKKKK.KKK...........", "..........KKK.KKKKKKKKKKKKK.KKK..........",
    ".........KKKK.KKKKKK.KKKKKK.KKKK.........", "........KKKK.KKKKKK.K.KKKKKK.KKKK........",
    ".......KKKK.KKKKKK.KKK.KKKKKK.KKKK.......", "......KKKK.KKKKKK.KKKKK.KKKKKK.KKKK......",
    ".....KKKK.KKKKKK.KKKKKKK.KKKKKK.KKKK.....", "....KKKK.KKKKKK.KKKKKKKKK.KKKKKK.KKKK....",
    "...KKKK.KKKKKK.KKKKKKKKKKK.KKKKKK.KKKK...", "..KKKK.KKKKKK.KKKKKKKKKKKKK.KKKKKK.KKKK..",
    "..KKK.KKKKKK.KKKKKKKKKKKKKKK.KKKKKK.KKK..", ".KKK.KKKKKKK.KKKKKKKKKKKKKKK.KKKKKKK.KKK.",
    ".KKK.KKKKKK.KKKKKKKKKKKKKKKKK.KKKKKK.KKK.", "KKKK.KKKKKK.KKKKKKKKKKKKKKKKK.KKKKKK.KKKK",
    "KKK.KKKKKKK.KKKKKKKKKKKKKKKKK.KKKKKKK.KKK", "KKK.KKKKKKK.KKKKK.KKKKK.KKKKK.KKKKKKK.KKK",
    "KKK.KKKKKKK.KKKK.K.KKK.K.KKKK.KKKKKKK.KKK", "KKK.KKKKKKKK.KK.KKK.K.KKK.KK.KKKKKKKK.KKK",
    "KKKK.KKKKKKKK..KKKKK.KKKKK..KKKKKKKK.KKKK", ".KKK.KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.KKK.",
    ".KKKK.KKKKKKKKKKKKKKKKKKKKKKKKKKKKK.KKKK.", "..KKKK.KKKKKKKKKKKKKKKKKKKKKKKKKKK.KKKK..",
    "...KKKK..KKKKKK.KKKKKKKKK.KKKKKK..KKKK...", "....KKKKK......KKKKKKKKKKK......KKKKK....",
    "......KKKKKKKKKK.KKKKKKK.KKKKKKKKKK......", "........KKKKKK....KKKKK....KKKKKK........",
    "..................KKKKK..................", "..................KKKKK..................",
    ".................KKKKKKK.................", "................KKKKKKKKK................",
    "..............KKKKKKKKKKKKK..............", "...........KKKKKKKKKKKKKKKKKKK...........",
    "...........K.................K...........", "..........KKKKKKKKKKKKKKKKKKKKK..........",
};

}  // namespace

void DrawAce(PixelCanvas& card, Suit suit) {
    if (suit == Suit::Spades) {
        kAceOfSpades.DrawOn(card, (kCardWidth - kAceOfSpades.Width()) / 2,
                            (kCardHeight - kAceOfSpades.Height()) / 2, Colour::Black);
        return;
    }
    constexpr int width = 19;
    constexpr int height = 21;
    FillSuitShape(card, suit, (kCardWidth - width) / 2, (kCardHeight - height) / 2, width, height,
                  SuitColour(suit));
}

}  // namespace quindle
