// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/suit_signs.h"

#include "base/fatal_check.h"

namespace quindle {
namespace {

const Sprite kCornerSpade(R"(
    ...#...
    ..###..
    .#####.
    #######
    #######
    ##.#.##
    ...#...
    ..###..
)");
const Sprite kCornerHeart(R"(
    .##.##.
    #######
    #######
    #######
    .#####.
    ..###..
    ...#...
)");
const Sprite kCornerClub(R"(
    ..###..
    ..###..
    ##.#.##
    #######
    ##.#.##
    ...#...
    ..###..
)");
const Sprite kCornerDiamond(R"(
    ...#...
    ..###..
    .#####.
    #######
    .#####.
    ..###..
    ...#...
)");

const Sprite kPipSpade(R"(
    .....#.....
    ....###....
    ...#####...
    ..#######..
    .#########.
    ###########
    ###########
    ###########
    .###.#.###.
    .....#.....
    ....###....
    ...#####...
)");
const Sprite kPipHeart(R"(
    .###...###.
    #####.#####
    ###########
    ###########
    ###########
    .#########.
    ..#######..
    ...#####...
    ....###....
    .....#.....
)");
const Sprite kPipClub(R"(
    ....###....
    ...#####...
    ...#####...
    ...#####...
    .##.###.##.
    ###########
    ###########
    ###########
    .##..#..##.
    .....#.....
    ....###....
    ...#####...
)");
const Sprite kPipDiamond(R"(
    ....#....
    ...###...
    ...###...
    ..#####..
    .#######.
    .#######.
    #########
    .#######.
    .#######.
    ..#####..
    ...###...
    ...###...
    ....#....
)");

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
