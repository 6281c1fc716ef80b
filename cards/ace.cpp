// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/ace.h"

#include "cards/card_frame.h"
#include "cards/sprite.h"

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

// The one large pip of the other aces, in the ink '#'.
const Sprite kAceHeart = {
    "...####.....####...", "..######...######..", ".########.########.", "###################",
    "###################", "###################", "###################", "###################",
    ".#################.", ".#################.", "..###############..", "...#############...",
    "....###########....", ".....#########.....", "......#######......", ".......#####.......",
    "........###........", ".........#.........",
};

const Sprite kAceClub = {
    "........###........", "......#######......", "......#######......", ".....#########.....",
    ".....#########.....", ".....#########.....", "......#######......", "...#############...",
    ".#################.", ".#################.", "###################", "###################",
    "###################", ".#################.", ".#######.#.#######.", "...###...#...###...",
    ".........#.........", "........###........", ".......#####.......", "......#######......",
};

const Sprite kAceDiamond = {
    ".........#.........", "........###........", ".......#####.......", "......#######......",
    ".....#########.....", ".....#########.....", "....###########....", "...#############...",
    "..###############..", ".#################.", "###################", ".#################.",
    "..###############..", "...#############...", "....###########....", ".....#########.....",
    ".....#########.....", "......#######......", ".......#####.......", "........###........",
    ".........#.........",
};

void DrawCentred(PixelCanvas& card, const Sprite& sign, Colour ink) {
    sign.DrawOn(card, (kCardWidth - sign.Width()) / 2, (kCardHeight - sign.Height()) / 2, ink);
}

}  // namespace

void DrawAce(PixelCanvas& card, Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return DrawCentred(card, kAceOfSpades, Colour::Black);
        case Suit::Hearts:
            return DrawCentred(card, kAceHeart, SuitColour(suit));
        case Suit::Clubs:
            return DrawCentred(card, kAceClub, SuitColour(suit));
        case Suit::Diamonds:
            return DrawCentred(card, kAceDiamond, SuitColour(suit));
    }
}

}  // namespace quindle
