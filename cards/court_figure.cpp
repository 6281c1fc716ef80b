// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_figure.h"

#include "cards/card_frame.h"
#include "cards/sprite.h"
#include "cards/suit_signs.h"
#include "engine/fatal_check.h"

namespace quindle {
namespace {

// The panel's black line and the upper half of its inside; the lower half is the upper one
// turned by half a turn, so the figure has two heads.
constexpr int kPanelLeft = 14;
constexpr int kPanelTop = 10;
constexpr int kPanelWidth = kCardWidth - 2 * kPanelLeft;
constexpr int kPanelHeight = kCardHeight - 2 * kPanelTop;
constexpr int kHalfLeft = kPanelLeft + 1;
constexpr int kHalfTop = kPanelTop + 1;
constexpr int kHalfWidth = kPanelWidth - 2;
constexpr int kHalfHeight = (kPanelHeight - 2) / 2;

// The upper halves of the figures, each as wide as the panel's inside and half as high, in
// black, red, yellow and white.
const Sprite kKing(R"(
    ..............K..K..K..K..K..............
    .............KYKKYKKYKKYKKYK.............
    .............KYYYYYYYYYYYYYK.............
    .............KYRYYYYRYYYYRYK.............
    .............KYYYYYYYYYYYYYK.............
    ............KKKKKKKKKKKKKKKKK............
    ...........KYYKWWWWWWWWWWWKYYK...........
    ...........KYYKWWWWWWWWWWWKYYK...........
    ...........KYYKWKKKWWWKKKWKYYK...........
    ...........KYYKWWKWWWWWKWWKYYK...........
    ...........KYYKWWWWWKWWWWWKYYK...........
    ...........KYYKWWWWWKWWWWWKYYK...........
    ...........KYYKWWWWKKKWWWWKYYK...........
    ...........KYYKKKKKWWWKKKKKYYK...........
    ...........KYYKYKKKKKKKKKYKYYK...........
    ...........KYYKYYYYYYYYYYYKYYK...........
    ............KYKYKYKYKYKYKYKYK............
    .............KKYYKYYKYYKYYKK.............
    ......KKKKKKKKKKYYYKYKYYYKKKKKKKKKK......
    ....KKRRRRRRKWKKKKKKKKKKKKKWKRRRRRRKK....
    ...KRRRRRRRKWKWKWKWKWKWKWKWKWKRRRRRRRK...
    ..KRRRRRRRRKWWWWWWWWWWWWWWWWWKRRRRRRRRK..
    .KRRRYRRRRRKKKKKKKKKKKKKKKKKKKRRRRRYRRRK.
    .KRRYYYRRRRRKYYYYYKRRRKYYYYYKRRRRRYYYRRK.
    KRRRRYRRRRRRKYKKYYKRYRKYYKKYKRRRRRRYRRRRK
    KRRRRRRRRRRRKYYYYYKRRRKYYYYYKRRRRRRRRRRRK
    KRRRRYRRRRRRKYKKYYKRYRKYYKKYKRRRRRRYRRRRK
    KRRRYYYRRRRRKYYYYYKRRRKYYYYYKRRRRRYYYRRRK
    KRRRRYRRRRRRKYKKYYKRYRKYYKKYKRRRRRRYRRRRK
    KRRRRRRRRRRKKYYYYYKRRRKYYYYYKKRRRRRRRRRRK
    KKRRRRRRRRKWWKYYYYKRYRKYYYYKWWKRRRRRRRRKK
    KYKRRRRRRKWWWWKYYYKRRRKYYYKWWWWKRRRRRRKYK
    KYYKRRRRKKWWWKKKKKKRYRKKKKKKWWWKKRRRRKYYK
    KYYYKKKKYYKKKYYYYYKRRRKYYYYYKKKYYKKKKYYYK
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    KYRYKYRYKYRYKYRYKYRYKYRYKYRYKYRYKYRYKYRYK
    KRYRKRYRKRYRKRYRKRYRKRYRKRYRKRYRKRYRKRYRK
)");

const Sprite kQueen(R"(
    ................K...K...K................
    ...............KYK.KYK.KYK...............
    ...............KYYKYYYKYYK...............
    ...............KYRYYRYYRYK...............
    ..............KKKKKKKKKKKKK..............
    ............KKYYKWWWWWWWKYYKK............
    ...........KYYYKWWWWWWWWWKYYYK...........
    ...........KYYKWWWWWWWWWWWKYYK...........
    ...........KYYKWKKKWWWKKKWKYYK...........
    ...........KYYKWWKWWWWWKWWKYYK...........
    ...........KYYKWWWWWKWWWWWKYYK...........
    ...........KYYKWWWWWKWWWWWKYYK...........
    ...........KYYKWWWWRRRWWWWKYYK...........
    ...........KYYYKWWWWWWWWWKYYYK...........
    ...........KYYYYKKWWWWWKKYYYYK...........
    ..........KYYYYYYKKWWWKKYYYYYYK..........
    .........KYYYYYYYYKKWKKYYYYYYYYK.........
    .....KKKKYYYYYYYYKWWWWWKYYYYYYYYKKKK.....
    ...KKRRRKYYYYYYYKWYWYWYWKYYYYYYYKRRRKK...
    ..KRRRRRRKYYYYYKWWWYWYWWWKYYYYYKRRRRRRK..
    .KRRRRRRRRKKYYKRKWWWWWWWKRKYYKKRRRRRRRRK.
    .KRRYRRRRRRKKKRRRKKKKKKKRRRKKKRRRRRRYRRK.
    KRRYYYRRRRRKRRRRRRRRKRRRRRRRRKRRRRRYYYRRK
    KRRRYRRRRRKYKRRRRRRKYKRRRRRRKYKRRRRRYRRRK
    KRRRRRRRRKYYYKRRRRKYYYKRRRRKYYYKRRRRRRRRK
    KKRRRRRRKYYYYYKRRKYYYYYKRRKYYYYYKRRRRRRKK
    KWKKRRRKYYKKKYYKKYYKKKYYKKYYKKKYYKRRRKKWK
    KWWWKKKYYKRRRKYYYYKRRRKYYYYKRRRKYYKKKWWWK
    KWWWWKYYKRRRRRKYYKRRRRRKYYKRRRRRKYYKWWWWK
    .KWWKYYKRRKKKRRKKRRKYKRRKKRRKKKRRKYYKWWK.
    ..KKYYKRRKYYYKRRRRKYYYKRRRRKYYYKRRKYYKK..
    ..KYYKRRKYYKYYKRRKYYKYYKRRKYYKYYKRRKYYK..
    ..KYKRRKYYKRKYYKKYYKRKYYKKYYKRKYYKRRKYK..
    ..KKRRKYYKRRRKYYYYKRRRKYYYYKRRRKYYKRRKK..
    ..KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK..
    ..KYYYRRRYYYRRRYYYRRRRRYYYRRRYYYRRRYYYK..
    ..KRRRYYYRRRYYYRRRYYYYYRRRYYYRRRYYYRRRK..
)");

const Sprite kJack(R"(
    ...............KKKKKKKKKKK...............
    .............KKRRRRRRRRRRRKK.............
    ............KRRRRRRRRRRRRRRRK............
    ...........KRRRRRRRRRRRRRRRRRK...........
    ..........KKKKKKKKKKKKKKKKKKKKK..........
    ..........KYKYKYKYKYKYKYKYKYKYK..........
    ...........KKKKKKKKKKKKKKKKKKK...........
    ............KYYKWWWWWWWWWKYYK............
    ............KYKWWWWWWWWWWWKYK............
    ............KYKWKKKWWWKKKWKYK............
    ............KYKWWKWWWWWKWWKYK............
    ............KYKWWWWWKWWWWWKYK............
    ............KYKWWWWWKWWWWWKYK............
    ............KYKWWWWKKKWWWWKYK............
    ............KYKWWWWWWWWWWWKYK............
    .............KKWWWKKKKKWWWKK.............
    ..............KKWWWWWWWWWKK..............
    .......KKKKKKKKKKKKKKKKKKKKKKKKKKK.......
    .....KKRRRRRKWKWKWKWKWKWKWKWKRRRRRKK.....
    ....KRRRRRRRKKWKWKWKWKWKWKWKKRRRRRRRK....
    ...KRRRRRRRRRKKKKKKKKKKKKKKKRRRRRRRRRK...
    ..KRRRRRRRRRRKYYYYYYKYYYYYYKRRRRRRRRRRK..
    .KRRRKRRRRRRRKYKKKKYKYKKKKYKRRRRRRRKRRRK.
    .KRRKYKRRRRRRKYYYYYYKYYYYYYKRRRRRRKYKRRK.
    KRRRRKRRRRRRRKYKKKKYKYKKKKYKRRRRRRRKRRRRK
    KRRRRRRRRRRRRKYYYYYYKYYYYYYKRRRRRRRRRRRRK
    KRRRRKRRRRRRRKYKKKKYKYKKKKYKRRRRRRRKRRRRK
    KRRRKYKRRRRRKKYYYYYYKYYYYYYKKRRRRRKYKRRRK
    KRRRRKRRRRRKWWKKKKKYKYKKKKKWWKRRRRRKRRRRK
    KRRRRRRRRRKWWWWKYYYYKYYYYKWWWWKRRRRRRRRRK
    KKRRRRRRRRKWWWKKKKKKKKKKKKKWWWKRRRRRRRRKK
    KYKKRRRRRRRKKKYYYYYYYYYYYYYKKKRRRRRRRKKYK
    KYYYKKKKKKKKYYYYYYYYYYYYYYYYYKKKKKKKKYYYK
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
    KYYYYYYYYYKRRRRRRRRRRRRRRRRRRRKYYYYYYYYYK
    KYKYKYKYKYKRKRKRKRKRKRKRKRKRKRKYKYKYKYKYK
    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK
)");

// What the figures hold, as tall as the figure from its crown to its hand.
const Sprite kSword(R"(
    ...K...
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    ..KWK..
    KKKKKKK
    KYYYYYK
    KKKKKKK
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KKK..
)");

const Sprite kSceptre(R"(
    ...K...
    ..KYK..
    ...K...
    .KKKKK.
    KYYYYYK
    KYRRRYK
    KYYYYYK
    .KKKKK.
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KKK..
)");

const Sprite kAxe(R"(
    .KK....
    KRRKK..
    KRRRKYK
    KRRRKYK
    KRRRKYK
    KRRKKYK
    .KK.KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KYK
    ....KKK
)");

const Sprite kFlower(R"(
    ..KKK..
    .KRRRK.
    KRRYRRK
    KRYYYRK
    KRRYRRK
    .KRRRK.
    ..KKK..
    ...K...
    .KKK...
    KYYK...
    .KKK...
    ...K...
    ...KKK.
    ...KYYK
    ...KKK.
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
    ...K...
)");

const Sprite kSpear(R"(
    ...K...
    ..KWK..
    ..KWK..
    .KWWWK.
    .KWWWK.
    KWWWWWK
    KWWWWWK
    .KKKKK.
    ..KYK..
    .KKKKK.
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KYK..
    ..KKK..
)");

// What each figure holds in its right hand, rising past its head on the side away from the
// panel's suit sign; no two figures of a rank hold the same thing in the same colours.
const Sprite& HeldItem(Suit suit, int rank) {
    switch (rank) {
        case 13:
            return suit == Suit::Spades ? kSword : suit == Suit::Clubs ? kSceptre : kAxe;
        case 12:
            return suit == Suit::Hearts || suit == Suit::Clubs ? kFlower : kSceptre;
        default:
            return suit == Suit::Spades || suit == Suit::Diamonds ? kSpear : kSword;
    }
}

const Sprite& Figure(int rank) {
    switch (rank) {
        case 11:
            return kJack;
        case 12:
            return kQueen;
        default:
            return kKing;
    }
}

// Clubs and diamonds dress their court with the red and the yellow swapped.
bool SwapsColours(Suit suit) {
    return suit == Suit::Clubs || suit == Suit::Diamonds;
}

}  // namespace

void DrawCourtFigure(PixelCanvas& card, Suit suit, int rank) {
    FatalCheck(rank >= 11 && rank <= 13);
    card.FillRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Colour::Black);
    card.FillRect(kHalfLeft, kHalfTop, kHalfWidth, kPanelHeight - 2, Colour::White);

    Figure(rank).DrawOn(card, kHalfLeft, kHalfTop, SuitColour(suit));
    // The hand holds the item's lowest rows.
    constexpr int itemLeft = kHalfLeft + 27;
    constexpr int itemTop = kHalfTop + 2;
    HeldItem(suit, rank).DrawOn(card, itemLeft, itemTop, SuitColour(suit));
    if (SwapsColours(suit)) {
        // Magenta never appears on a court card, so it can hold the red while yellow moves.
        card.Recolour(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight, Colour::Red, Colour::Magenta);
        card.Recolour(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight, Colour::Yellow, Colour::Red);
        card.Recolour(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight, Colour::Magenta,
                      Colour::Yellow);
    }
    SuitSign(suit, SuitSize::Corner).DrawOn(card, kHalfLeft + 1, kHalfTop + 1, SuitColour(suit));
    card.CopyHalfTurned(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight);
}

}  // namespace quindle
