// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_heads.h"

#include <array>

#include "cards/court.h"

namespace quindle {
namespace {

// Jack of spades: profile to the left, black cap with a yellow plume, yellow hair cut straight.
const Sprite kJackOfSpades(R"(
    .................
    ..............K..
    .............KYK.
    ............KYYK.
    ....KKKKKKKKYYK..
    ...KKKKKKKKKKKKK.
    ..KKKKKKKKKKKKKK.
    ..KYKYKYKYKYKYKK.
    ...KWWWWWWKYYYK..
    ..KWWWKKWWWKYYYK.
    .KWWWWKWWWWKYYYK.
    KWWWWWWWWWWKYYYK.
    ..KKWWWWWWWKYYYK.
    ...KRRWWWWWKYYYK.
    ...KWWWWWWKYYYK..
    ....KKKKKKYYYK...
    .......KWWKKK....
    .......KWWK......
)");

// Queen of spades: crown of tall points over a black veil falling to the shoulders.
const Sprite kQueenOfSpades(R"(
    ...K....K....K...
    ..KYK..KYK..KYK..
    ..KYYKKYYYKKYYK..
    ..KYRYYYRYYYRYK..
    ..KKKKKKKKKKKKK..
    .KKKWWWWWWWWWKKK.
    .KKWWWWWWWWWWWKK.
    KKKWKKKWWWKKKWKKK
    KKKWWKWWWWWKWWKKK
    KKKWWWWWKWWWWWKKK
    KKKWWWWWKWWWWWKKK
    KKKWWWWRRRWWWWKKK
    KKKKWWWWWWWWWKKKK
    KKKKKWWWWWWWKKKKK
    KKKKKKKWWWKKKKKKK
    KKKKKKKWWWKKKKKKK
    .KKKKK.....KKKKK.
)");

// King of spades: tall spiked crown, black hair and a long pointed black beard.
const Sprite kKingOfSpades(R"(
    ..K...K...K...K..
    .KYK.KYK.KYK.KYK.
    .KYYYYYYYYYYYYYK.
    .KYYRYYYRYYYRYYK.
    .KKKKKKKKKKKKKKK.
    .KKKWWWWWWWWWKKK.
    .KKKWKKWWWKKWKKK.
    .KKKWWKWWWKWWKKK.
    .KKKWWWWKWWWWKKK.
    .KKKWWWWKWWWWKKK.
    .KKKWWWKKKWWWKKK.
    .KKKKKKWWWKKKKKK.
    .KKKKKKRRRKKKKKK.
    ..KKKKKKKKKKKKK..
    ...KKKKKKKKKKK...
    ....KKKKKKKKK....
    .....KKKKKKK.....
    ......KKKKK......
    .......KKK.......
    ........K........
)");

// Jack of hearts: profile to the right, red beret with a white feather, black curls.
const Sprite kJackOfHearts(R"(
    .................
    ..KK.............
    .KWWK............
    ..KWWK...........
    ...KWWKKKKKK.....
    ...KKKRRRRRRKKK..
    ..KRRRRRRRRRRRRK.
    ..KKKKKKKKKKKKKK.
    ..KKKKKWWWWWWK...
    ..KKKKWKKWWKWWK..
    .KKKKKWWWWKWWWWK.
    .KKKKKWWWWWWWWWWK
    ..KKKKWWWWWWWKK..
    ..KKKKWWWWWRRK...
    ...KKKKWWWWWWK...
    .....KKKKKKKK....
    .......KWWK......
    .......KWWK......
)");

// Queen of hearts: coronet with a red heart, long yellow hair to the shoulders.
const Sprite kQueenOfHearts(R"(
    .................
    ......KK.KK......
    .....KRRKRRK.....
    .....KRRRRRK.....
    ...KK.KRRRK.KK...
    ...KYKKKRKKKYK...
    ...KYYYYYYYYYK...
    ..KYYKKKKKKKYYK..
    .KYYKWWWWWWWKYYK.
    .KYKWKKWWWKKWKYK.
    .KYKWWKWWWKWWKYK.
    KYYKWWWWKWWWWKYYK
    KYYKWWWWKWWWWKYYK
    KYYKWWWRRRWWWKYYK
    KYYYKWWWWWWWKYYYK
    KYYYYKKWWWKKYYYYK
    KYYYYYKWWWKYYYYYK
    .KKKKK.....KKKKK.
)");

// King of hearts: crown closed with arches under a cross, curly yellow hair and beard.
const Sprite kKingOfHearts(R"(
    ........K........
    .......KYK.......
    ........K........
    ......KKKKK......
    ....KKYKYKYKK....
    ...KYYKYYYKYYK...
    ..KYRYYYRYYYRYK..
    ..KKKKKKKKKKKKK..
    .KYKWWWWWWWWWKYK.
    .KYKWKKWWWKKWKYK.
    .KYKWWKWWWKWWKYK.
    .KYKWWWWKWWWWKYK.
    .KYKWWWWKWWWWKYK.
    .KYYKYYKKKYYKYYK.
    .KYYYYYRRRYYYYYK.
    ..KYKYYYYYYYKYK..
    ..KYYYKYYYKYYYK..
    ...KYYYYYYYYYK...
    ....KKYYKYYKK....
    ......KKKKK......
)");

// Jack of clubs: profile to the right, tall yellow hat with a red brim, black hair.
const Sprite kJackOfClubs(R"(
    .........K.......
    ........KYK......
    .......KYYK......
    .......KYYYK.....
    ......KYYYYK.....
    ......KYYYYYK....
    .....KYYYYYYK....
    .....KKKKKKKKK...
    ..KKKRRRRRRRRRKK.
    ...KKKKKKKKKKKK..
    ...KKKKWWWWWWK...
    ...KKKWKKWWKWWK..
    ...KKKWWWWKWWWWK.
    ..KKKKWWWWWWWWWWK
    ..KKKKWWWWWWWKK..
    ..KKKKWWWWWRRK...
    ...KKKKWWWWWWK...
    .....KKKKKKKK....
    .......KWWK......
)");

// Queen of clubs: white wimple edged with gold round the face, under a small crown.
const Sprite kQueenOfClubs(R"(
    .....K..K..K.....
    ....KYKKYKKYK....
    ....KYRYYYRYK....
    ...KKKKKKKKKKK...
    ..KWWWWWWWWWWWK..
    .KWWYYYYYYYYYWWK.
    .KWYWWWWWWWWWYWK.
    .KWYWKKWWWKKWYWK.
    .KWYWWKWWWKWWYWK.
    .KWYWWWWKWWWWYWK.
    .KWYWWWWKWWWWYWK.
    .KWYWWWRRRWWWYWK.
    .KWWYWWWWWWWYWWK.
    .KWWWYYWWWYYWWWK.
    .KWWWWWYYYWWWWWK.
    ..KWWWWWWWWWWWK..
    ..KWWWWWWWWWWWK..
    ...KKKKKKKKKKK...
)");

// King of clubs: crown of three trefoils, red hair, red moustache and forked beard.
const Sprite kKingOfClubs(R"(
    ..KKK..KKK..KKK..
    .KYYYKKYYYKKYYYK.
    ..KYK..KYK..KYK..
    ..KYKKKKYKKKKYK..
    ..KYYYYYYYYYYYK..
    ..KYRYYYRYYYRYK..
    ..KKKKKKKKKKKKK..
    .KRKWWWWWWWWWKRK.
    .KRKWKKWWWKKWKRK.
    .KRKWWKWWWKWWKRK.
    .KRKWWWWKWWWWKRK.
    .KRKWWWWKWWWWKRK.
    .KRKWKRRRRRKWKRK.
    .KRRKRRWWWRRKRRK.
    .KRRKRRRRRRRKRRK.
    ..KRRRRRKRRRRRK..
    ...KRRRKKKRRRK...
    ....KRRK.KRRK....
    .....KRK.KRK.....
    ......KK.KK......
)");

// Jack of diamonds: yellow helmet with a red crest, short red hair, frontal.
const Sprite kJackOfDiamonds(R"(
    .......KKK.......
    ......KRRRK......
    ......KRRRK......
    .....KKRRRKK.....
    ....KYYKRKYYK....
    ...KYYYYYYYYYK...
    ...KYYYYYYYYYK...
    ..KKKKKKKKKKKKK..
    ..KRKWWWWWWWKRK..
    ..KRKWKKWKKWKRK..
    ..KRKWWKWKWWKRK..
    ..KRKWWWKWWWKRK..
    ..KRKWWWKWWWKRK..
    ..KKKWWRRRWWKKK..
    ....KWWWWWWWK....
    .....KKWWWKK.....
    .......KWK.......
)");

// Queen of diamonds: tall tiara of rays, red curls, frontal.
const Sprite kQueenOfDiamonds(R"(
    ....K..K..K..K...
    ...KYKKYKKYKKYK..
    ...KYKKYKKYKKYK..
    ...KYYYYRYYYYYK..
    ...KKKKKKKKKKKK..
    ..KRRRRRRRRRRRRK.
    .KRRKWWWWWWWWKRRK
    .KRKWKKKWKKKWKRRK
    .KRKWWKWWWKWWKRRK
    KRRKWWWWKWWWWKRRK
    KRRKWWWWKWWWWKRRK
    KRRKWWWRRRWWWKRRK
    KRKRKWWWWWWWKRKRK
    KRRKRKKWWWKKRKRRK
    .KRKRRKWWWKRRKRK.
    ..KK.KK...KK.KK..
)");

// King of diamonds: crown over a tall red cap, white hair, white moustache and full white beard.
const Sprite kKingOfDiamonds(R"(
    ......KKKKK......
    .....KRRRRRK.....
    ....KRRRRRRRK....
    ...KRRRRRRRRRK...
    ..KYKYKYKYKYKYK..
    ..KYYRYYKYYRYYK..
    ..KKKKKKKKKKKKK..
    .KWKWWWWWWWWWKWK.
    .KWKWKKWWWKKWKWK.
    .KWKWWKWWWKWWKWK.
    .KWKWWWWKWWWWKWK.
    .KWKWWWWKWWWWKWK.
    .KWWKKWKKKWKKWWK.
    .KWWWWKRRRKWWWWK.
    .KWWWWWKKKWWWWWK.
    ..KWWKWWWWWKWWK..
    ..KWWWWKWKWWWWK..
    ...KWWKWWWKWWK...
    ....KWWWKWWWK....
    .....KWWWWWK.....
    ......KKKKK......
)");

// In the order of CourtIndex.
const std::array<const Sprite*, kCourtCount> kHeads = {
    &kJackOfSpades,  &kQueenOfSpades,  &kKingOfSpades,    &kJackOfHearts,
    &kQueenOfHearts, &kKingOfHearts,   &kJackOfClubs,     &kQueenOfClubs,
    &kKingOfClubs,   &kJackOfDiamonds, &kQueenOfDiamonds, &kKingOfDiamonds,
};

}  // namespace

const Sprite& CourtHead(Suit suit, int rank) {
    return *kHeads[CourtIndex(suit, rank)];
}

}  // namespace quindle
