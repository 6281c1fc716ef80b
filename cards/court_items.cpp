// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_items.h"

#include <array>
#include <string>
#include <string_view>

#include "cards/court.h"

namespace quindle {
namespace {

// A row of art repeated, for the long plain stretch of a shaft or a blade.
std::string Rows(std::string_view row, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows.append(row);
        rows.push_back('\n');
    }
    return rows;
}

// The jack of spades' halberd: a spear point over an axe blade and a hook.
const HeldItem kHalberd{Sprite(std::string(R"(
    ....K....
    ...KWK...
    ...KWK...
    ...KWK...
    ..KKKKKK.
    .KWKYKWWK
    KWKKYKWWK
    .K.KYKWWK
    ...KYKWK.
    ...KYKK..
)") + Rows("...KYK...", 22) + "...KKK...\n"),
                        4, 24};

// The queen of spades' sceptre, topped with a jewelled knob.
const HeldItem kSceptre{Sprite(std::string(R"(
    ...K...
    ..KYK..
    ..KRK..
    .KYYYK.
    KYYRYYK
    .KYYYK.
    ..KKK..
)") + Rows("..KYK..", 21) + R"(
    .KYYYK.
    ..KKK..
)"),
                        3, 22};

// The king of spades' sword, held upright.
const HeldItem kUprightSword{Sprite(std::string("...K...\n") + Rows("..KWK..", 17) + R"(
    KKKKKKK
    KYYRYYK
    KKKKKKK
)" + Rows("..KYK..", 6) + R"(
    .KYYYK.
    ..KKK..
)"),
                             3, 24};

// The jack of hearts' torch.
const HeldItem kTorch{Sprite(std::string(R"(
    ..K....
    .KRK.K.
    .KRKKRK
    KRYRKRK
    KRYYRRK
    KRYYYRK
    KRYWYRK
    .KRYRK.
    KKKKKKK
    .KYYYK.
)") + Rows("..KYK..", 10) + "..KKK..\n"),
                      3, 16};

// The queen of hearts' rose on a leafy stem.
const HeldItem kRose{Sprite(R"(
    ...KKK...
    .KKRRRKK.
    KRRRKRRRK
    KRRKYKRRK
    KRRRKRRRK
    .KRRRRRK.
    ..KKKKK..
    ....K....
    ..KKK....
    .KYYK....
    ..KKK....
    ....K....
    ....KKK..
    ....KYYK.
    ....KKK..
    ....K....
    ....K....
    ....K....
)"),
                     4, 16};

// The king of hearts' sword, held on the slant behind his head.
const HeldItem kSlantedSword{Sprite(R"(
    KK..........................
    KWK.........................
    .KWK........................
    ..KWK.......................
    ...KWK......................
    ....KWK.....................
    .....KWK....................
    ......KWK...................
    .......KWK..................
    ........KWK.................
    .........KWK................
    ..........KWK...............
    ...........KWK..............
    ............KWK.............
    .............KWK............
    ..............KWK...........
    ...............KWK.....KK...
    ................KWK...KYYK..
    .................KWK.KYYK...
    ..................KWKYYK....
    ...................KYYK.....
    ..................KYYKK.....
    .................KYYKKYK....
    ................KYYK..KYK...
    .................KK....KYK..
    ........................KYK.
    .........................KYK
    ..........................KK
)"),
                             24, 24};

// The jack of clubs' arrow, point up.
const HeldItem kArrow{Sprite(std::string(R"(
    ...K...
    ..KWK..
    ..KWK..
    .KWWWK.
    .KWWWK.
    KKKYKKK
)") + Rows("..KYK..", 20) + R"(
    KRKYKRK
    KRKYKRK
    KRKYKRK
    .KKKKK.
)"),
                      3, 22};

// The queen of clubs' tulip on a leafy stem.
const HeldItem kTulip{Sprite(R"(
    K.K.K.K
    KRKYKRK
    KRYYYRK
    KYYYYYK
    KYYYYYK
    .KYYYK.
    ..KKK..
    ...K...
    .KKK...
    KYYK...
    KYYK...
    .KKK...
    ...K...
    ...K...
    ...KKK.
    ...KYYK
    ...KYYK
    ...KKK.
    ...K...
    ...K...
)"),
                      3, 19};

// The king of clubs' orb.
const HeldItem kOrb{Sprite(R"(
    ....K....
    ...KYK...
    ....K....
    ..KKKKK..
    .KYYRYYK.
    KYYYRYYYK
    KRRRRRRRK
    KYYYRYYYK
    .KYYRYYK.
    ..KKKKK..
)"),
                    4, 11};

// The jack of diamonds' lance with a pennant.
const HeldItem kLance{Sprite(std::string(R"(
    ...K......
    ..KWK.....
    .KWWWK....
    ..KKKKKKKK
    ..KYKRRRRK
    ..KYKYYYYK
    ..KYKRRRRK
    ..KYKYYKK.
    ..KYKKK...
)") + Rows("..KYK.....", 21) +
                             "..KKK.....\n"),
                      3, 24};

// The queen of diamonds' open fan.
const HeldItem kFan{Sprite(R"(
    .KKKKKKKKK.
    KRYRYRYRYRK
    KRYRYRYRYRK
    .KRYRYRYRK.
    .KYRYRYRYK.
    ..KRYRYRK..
    ..KYRYRYK..
    ...KRYRK...
    ...KYRYK...
    ....KRK....
    ....KYK....
    ....KYK....
    ....KKK....
)"),
                    5, 11};

// The king of diamonds' battle-axe with its broad blade.
const HeldItem kBattleAxe{Sprite(std::string(R"(
    ..KKK.....
    ..KYKKK...
    ..KYKRRK..
    ..KYKRRRK.
    ..KYKRRRRK
    ..KYKWWWWK
    ..KYKRRRRK
    ..KYKRRRK.
    ..KYKRRK..
    ..KYKKK...
)") + Rows("..KYK.....", 21) + "..KKK.....\n"),
                          3, 24};

// In the order of CourtIndex.
const std::array<const HeldItem*, kCourtCount> kItems = {
    &kHalberd, &kSceptre, &kUprightSword, &kTorch, &kRose, &kSlantedSword,
    &kArrow,   &kTulip,   &kOrb,          &kLance, &kFan,  &kBattleAxe,
};

}  // namespace

const HeldItem& CourtItem(Suit suit, int rank) {
    return *kItems[CourtIndex(suit, rank)];
}

}  // namespace quindle
