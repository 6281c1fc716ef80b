// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/suit_signs.h"

#include "engine/fatal_check.h"

namespace quindle {
namespace {

const Sprite kCornerSpade = {
    "...#...", "..###..", ".#####.", "#######", "#######", "##.#.##", "...#...", "..###..",
};
const Sprite kCornerHeart = {
    ".##.##.", "#######", "#######", "#######", ".#####.", "..###..", "...#...",
};
const Sprite kCornerClub = {
    "..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###..",
};
const Sprite kCornerDiamond = {
    "...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#...",
};

const Sprite kPipSpade = {
    ".....#.....", "....###....", "...#####...", "..#######..", ".#########.", "###########",
    "###########", "###########", ".###.#.###.", ".....#.....", "....###....", "...#####...",
};
const Sprite kPipHeart = {
    ".###...###.", "#####.#####", "###########", "###########", "###########",
    ".#########.", "..#######..", "...#####...", "....###....", ".....#.....",
};
const Sprite kPipClub = {
    "....###....", "...#####...", "...#####...", "...#####...", ".##.###.##.", "###########",
    "###########", "###########", ".##..#..##.", ".....#.....", "....###....", "...#####...",
};
const Sprite kPipDiamond = {
    "....#....", "...###...", "...###...", "..#####..", ".#######.", ".#######.", "#########",
    ".#######.", ".#######.", "..#####..", "...###...", "...###...", "....#....",
};

}  // namespace

const Sprite& SuitSign(Suit suit, SuitSize size) {
    const bool corner = size == SuitSize::Corner;
    switch (suit) {
        case Suit::Spades:
            return corner ? kCornerSpade : kPipSpade;
        case Suit::Hearts:
            return corner ? kCornerHeart : kPipHeart;
        case Suit::Clubs:
            return corner ? kCornerClub : kPipClub;
        case Suit::Diamonds:
            return corner ? kCornerDiamond : kPipDiamond;
    }
    FatalError();
}

}  // namespace quindle
