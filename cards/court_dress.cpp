// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_dress.h"

#include <array>

#include "cards/court.h"

namespace quindle {
namespace {

// A king's mantle falls from an ermine collar and is edged with ermine down the front.
const Sprite kKingBody(R"(
    ..............KWWWKWWWKWWWK..............
    ..........KWKWWWKWWWKWWWKWWWKWK..........
    .......KWWKWWWKWWWKWWWKWWWKWWWKWWK.......
    .....KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.....
    ...KCCCCCCCCCKKWKMMMMMMMKWKKCCCCCCCCCK...
    ..KCCCCCCCCCCKWKKMMMMMMMKKWKCCCCCCCCCCK..
    .KCCCCCCCCCCCKWWKMMMMMMMKWWKCCCCCCKKKKKK.
    CCCCCCCCCCCCCKKWKMMMMMMMKWKKCCCCCCKYKCCCC
    CCCCCCCCCCCCKWWKMMMMMMMMMKWWKCCCCCKYKCCCC
    CCCCCCCCCCCCKKWKMMMMMMMMMKWKKCCCCCKYKCCCC
    CCCCCCCCCCCCKWKKMMMMMMMMMKKWKCCCCCKYKCCCC
    CCCCCCCCCCCCKWWKMMMMMMMMMKWWKCCCCCKYKCCCC
    CCCCCCCCCCCKWKKMMMMMMMMMMMKKWKCCCCKKKKKKK
    CCCCCCCCCCCKWWKMMMMMMMMMMMKWWKCCCCCCCCCCC
    CCCCCCCCCCCKKWKMMMMMMMMMMMKWKKCCCCCCCCCCC
    CCCCCCCCCCCKWKKMMMMMMMMMMMKKWKCCCCCCCCCCC
    CCCCCCCCCCKKWKMMMMMMMMMMMMMKWKKCCCCCCCCCC
    CCCCCCCCCCKWKKMMMMMMMMMMMMMKKWKCCCCCCCCCC
    CCCCCCCCCCKWWKMMMMMMMMMMMMMKWWKCCCCCCCCCC
    CCCCCCCCCCKKWKMMMMMMMMMMMMMKWKKCCCCCCCCCC
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    KYYYKYYYKYYYKYYYKYYYKYYYKYYYKYYYKYYYKYYYK
)");

// A queen's gown leaves the neck bare above a necklace; its bodice is edged with gold.
const Sprite kQueenBody(R"(
    ..............KWWWWWWWWWWWK..............
    ..........KMMMWWWWWWWWWWWWWMMMK..........
    .......KYKMMMMWWWWWWWWWWWWWMMMMKYK.......
    .....KCKYKMMMKKKKKKKKKKKKKKKMMMKYKCK.....
    ...KCCCKYKMMKYKYKYKYKYKYKYKYKMMKYKCCCK...
    ..KCCCCCKYKKKKKKKKKKKKKKKKKKKKKYKCCCCCK..
    .KCCCCCCKYKMMMMMMMMMMMMMMMMMMMKYKCKKKKKK.
    CCCCCCCCKYKMMMMMMMMMMMMMMMMMMMKYKCKYKCCCC
    CCCCCCCCCKYKMMMMMMMMMMMMMMMMMKYKCCKYKCCCC
    CCCCCCCCCKYKMMMMMMMMMMMMMMMMMKYKCCKYKCCCC
    CCCCCCCCCKYKMMMMMMMMMMMMMMMMMKYKCCKYKCCCC
    CCCCCCCCCCKYKMMMMMMMMMMMMMMMKYKCCCKYKCCCC
    CCCCCCCCCCKYKMMMMMMMMMMMMMMMKYKCCCKKKKKKK
    CCCCCCCCCCKYKMMMMMMMMMMMMMMMKYKCCCCCCCCCC
    CCCCCCCCCCCKYKMMMMMMMMMMMMMKYKCCCCCCCCCCC
    CCCCCCCCCCCKYKMMMMMMMMMMMMMKYKCCCCCCCCCCC
    CCCCCCCCCCCKYKMMMMMMMMMMMMMKYKCCCCCCCCCCC
    CCCCCCCCCCCCKYKMMMMMMMMMMMKYKCCCCCCCCCCCC
    CCCCCCCCCCCCKYKMMMMMMMMMMMKYKCCCCCCCCCCCC
    CCCCCCCCCCCCKYKMMMMMMMMMMMKYKCCCCCCCCCCCC
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    RYRYRYRYRYRYRYRYRYRYRYRYRYRYRYRYRYRYRYRYR
)");

// A jack's tunic opens at the neck below a white ruff.
const Sprite kJackBody(R"(
    ..............KWWKWWKWWKWWK..............
    ..........KKWWKWWKWWKWWKWWKWWKK..........
    .......KKWWKWWKWWKWWKWWKWWKWWKWWKK.......
    .....KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.....
    ...KCCCCCCCCKMMMMMKWWWKMMMMMKCCCCCCCCK...
    ..KCCCCCCCCCKMMMMMKWWWKMMMMMKCCCCCCCCCK..
    .KCCCCCCCCCCKMMMMMMKWKMMMMMMKCCCCCKKKKKK.
    CCCCCCCCCCCCKMMMMMMKWKMMMMMMKCCCCCKYKCCCC
    CCCCCCCCCCCCKMMMMMMMKMMMMMMMKCCCCCKYKCCCC
    CCCCCCCCCCCCKMMMMMMMKMMMMMMMKCCCCCKYKCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCKYKCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCKYKCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCKKKKKKK
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    CCCCCCCCCCCCKMMMMMMMMMMMMMMMKCCCCCCCCCCCC
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY
)");

// White fur with black tails, for a queen's sleeves or a king's robe.
constexpr const char* kErmine = "WWWW\nWKWW\nWWWW\nWWWK";

// The cloth of the twelve, in the order of CourtIndex: robe first, then mantle (the sleeves
// of a jack or a queen).
const std::array<CourtCloth, kCourtCount> kCloth = {{
    // Jack of spades: a red tunic, sleeves striped black and yellow.
    {Sprite("R"), Sprite("KKYY")},
    // Queen of spades: a gown banded yellow and red, ermine sleeves.
    {Sprite("Y\nY\nR\nR"), Sprite(kErmine)},
    // King of spades: an ermine robe under a red mantle.
    {Sprite(kErmine), Sprite("R")},
    // Jack of hearts: a yellow tunic, red sleeves with a yellow lattice.
    {Sprite("Y"), Sprite("RRRY\nRRYR\nRYRR\nYRRR")},
    // Queen of hearts: a red gown strewn with yellow hearts, sleeves striped red and white.
    {Sprite("RRRRRR\nRYRYRR\nRYYYRR\nRRYRRR\nRRRRRR"), Sprite("RRWW")},
    // King of hearts: a robe chequered red and yellow under a yellow mantle.
    {Sprite("RRYY\nRRYY\nYYRR\nYYRR"), Sprite("Y")},
    // Jack of clubs: a yellow tunic dotted red, sleeves chequered black and white.
    {Sprite("YYY\nYRY\nYYY"), Sprite("KKWW\nKKWW\nWWKK\nWWKK")},
    // Queen of clubs: a black gown with yellow crosses, yellow sleeves.
    {Sprite("KKKKK\nKKYKK\nKYYYK\nKKYKK\nKKKKK"), Sprite("Y")},
    // King of clubs: a red robe with a yellow zigzag under a black mantle dotted yellow.
    {Sprite("YRRRRY\nRYRRYR\nRRYYRR"), Sprite("KKKK\nKYKK\nKKKK\nKKKY")},
    // Jack of diamonds: a tunic of red and yellow chevrons, white sleeves with red lozenges.
    {Sprite("RYYYYR\nYRYYRY\nYYRRYY"), Sprite("WWWRWW\nWWRRRW\nWRRRRR\nWWRRRW\nWWWRWW\nWWWWWW")},
    // Queen of diamonds: a gown striped yellow and black on the slant, red sleeves dotted
    // yellow.
    {Sprite("YYKK\nYKKY\nKKYY\nKYYK"), Sprite("RRRR\nRYRR\nRRRR\nRRRY")},
    // King of diamonds: a yellow robe with a red lattice under a mantle striped red and yellow.
    {Sprite("RYYY\nYRYR\nYYRY\nYRYR"), Sprite("RRRYYY")},
}};

}  // namespace

const Sprite& CourtBody(int rank) {
    switch (rank) {
        case 11:
            return kJackBody;
        case 12:
            return kQueenBody;
        default:
            FatalCheck(rank == 13);
            return kKingBody;
    }
}

const CourtCloth& CourtClothOf(Suit suit, int rank) {
    return kCloth[CourtIndex(suit, rank)];
}

}  // namespace quindle
