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

const Sprite kKing = {
    "..............K..K..K..K..K..............", ".............KYKKYKKYKKYKKYK.............",
    ".............KYYYYYYYYYYYYYK.............", ".............KYRYYYRYRYYYRYK.............",
    ".............KYYYYYYYYYYYYYK.............", ".............KKKKKKKKKKKKKKK.............",
    "............KYYKWWWWWWWWWKYYK............", "............KYKWWWWWWWWWWWKYK............",
    "............KYKWKKKWWWKKKWKYK............", "............KYKWWKWWWWWKWWKYK............",
    "............KYKWWWWWKWWWWWKYK............", "............KYKWWWWWKWWWWWKYK............",
    "............KYKWWWWKKWWWWWKYK............", "............KYKKWKKKKKKKWKKYK............",
    "............KYKYKKWWWWWKKYKYK............", "............KYKYYKKKKKKKYYKYK............",
    ".............KKYKYKYKYKYKYKK.............", "..............KKYKYKYKYKYKK..............",
    "........KKKKKKKKKYKYKYKYKKKKKKKKK........", "......KKRRRRRKWKKKKKKKKKKKWKRRRRRKK......",
    ".....KRRRRRRKWKWKWKWKWKWKWKWKRRRRRRK.....", "....KRRRRRRRKWWWWWWWWWWWWWWWKRRRRRRRK....",
    "....KRRRRRRRKKKKKKKKKKKKKKKKKRRRRRRRK....", "....KRRYRRRRKYYYYYKRRRKYYYYYKRRRRYRRK....",
    "....KRYYYRRRKYKKYYKRYRKYYKKYKRRRYYYRK....", "....KRRYRRRRKYYYYYKRRRKYYYYYKRRRRYRRK....",
    "....KRRRRRRRKYKKYYKRYRKYYKKYKRRRRRRRK....", "....KRRYRRRRKYYYYYKRRRKYYYYYKRRRRYRRK....",
    "....KRYYYRRKKYKKYYKRYRKYYKKYKKRRYYYRK....", "....KRRYRRKWWKYYYYKRRRKYYYYYKWWKRYRRK....",
    "....KRRRRKWWWWKYYYKRYRKYYYYKWWWWKRRRK....", "....KRRRRKWWWWKYKKKRRRKKKYKWWWWKRRRRK....",
    "....KRRRRRKWWKKKKYYKKKYYKKKKWWKRRRRRK....", "....KKKKKKKKKKYYYYYYKYYYYYYKKKKKKKKKK....",
    "....KYYYYYYYYKRRRRRRKRRRRRRKYYYYYYYYK....", "....KYKKYKKYKKRKRKRKKKRKRKRKKYKKYKKYK....",
    "....KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK....",
};

const Sprite kQueen = {
    "................K...K...K................", "...............KYK.KYK.KYK...............",
    "...............KYYKYYYKYYK...............", "...............KYRYYRYYRYK...............",
    "..............KKKKKKKKKKKKK..............", ".............KYYKWWWWWWWKYYK.............",
    "............KYYKWWWWWWWWWKYYK............", "............KYYKWKKWWWKKWKYYK............",
    "............KYYKWWWWWWWWWKYYK............", "............KYYKWWWWKWWWWKYYK............",
    "............KYYKWWWWKWWWWKYYK............", "............KYYKWWWRRRWWWKYYK............",
    "............KYYYKWWWWWWWKYYYK............", "............KYYYYKKWWWKKYYYYK............",
    "............KYYYYYKKWKKYYYYYK............", "..........KKKYYYYKWWWWWKYYYYKKK..........",
    "........KKRRKYYYKWYWYWYWKYYYKRRKK........", ".......KRRRRRKYYKWWYWYWWKYYKRRRRRK.......",
    "......KRRRRRRRKYKKWWWWWKKYKRRRRRRRK......", "......KRRYRRRRRKRKKKKKKKRKRRRRRYRRK......",
    "......KRYYYRRRRKRRRRKRRRRKRRRRYYYRK......", "......KRRYRRRRRKRRRRRRRRRKRRRRRYRRK......",
    "......KRRRRRRRKYKRRRRRRRKYKRRRRRRRK......", "......KKRRRRRKYYYKRRRRRKYYYKRRRRRKK......",
    ".......KKRRRKYYYYYKRRRKYYYYYKRRRKK.......", ".......KWKKKYYYKYYYKRKYYYKYYYKKKWK.......",
    "......KWWWKKYYKRKYYYKYYYKRKYYKKWWWK......", "......KWWWWKYKRRRKYYYYYKRRRKYKWWWWK......",
    ".......KWWKKYKRKRKYYKYYKRKRKYKKWWK.......", "........KKYYKRRRRRKYKYKRRRRRKYYKK........",
    "........KYYKRRKKKRRKYKRRKKKRRKYYK........", ".......KYYKRRKYYYKRRKRRKYYYKRRKYYK.......",
    ".......KYKRRKYYKYYKRRRKYYKYYKRRKYK.......", "......KYYKRKYYKRKYYKRKYYKRKYYKRKYYK......",
    "......KYKRRKYKRRRKYKRKYKRRRKYKRRKYK......", "......KKKKKKKKKKKKKKKKKKKKKKKKKKKKK......",
    "......KYYYYRRRRYYYYRRRYYYYRRRRYYYYK......",
};

const Sprite kJack = {
    "...............KKKKKKKKKKK...............", ".............KKRRRRRRRRRRRKK.............",
    "............KRRRRRRRRRRRRRRRK............", "............KRRRRRRRRRRRRRRRK............",
    "...........KKKKKKKKKKKKKKKKKKK...........", "...........KYYKYKYKYKYKYKYKYYK...........",
    "...........KKKKKKKKKKKKKKKKKKK...........", "............KYYKWWWWWWWWWKYYK............",
    "............KYKWWWWWWWWWWWKYK............", "............KYKWKKKWWWKKKWKYK............",
    "............KYKWWKWWWWWKWWKYK............", "............KYKWWWWWKWWWWWKYK............",
    "............KYKWWWWWKWWWWWKYK............", "............KYKWWWWKKKWWWWKYK............",
    "............KYKWWWWWWWWWWWKYK............", ".............KKWWWKKKKKWWWKK.............",
    "..............KKWWWWWWWWWKK..............", "...........KKKKKKKKKKKKKKKKKKK...........",
    ".........KKRRRKWKWKWKWKWKWKRRRKK.........", ".......KKRRRRRKKWKWKWKWKWKKRRRRRKK.......",
    "......KRRRRRRRKKKKKKKKKKKKKRRRRRRRK......", ".....KRRRRRRRRKYYYYYKYYYYYKRRRRRRRRK.....",
    ".....KRRKRRRRRKYKKKYKYKKKYKRRRRRKRRK.....", ".....KRKYKRRRRKYYYYYKYYYYYKRRRRKYKRK.....",
    ".....KRRKRRRRRKYKKKYKYKKKYKRRRRRKRRK.....", ".....KRRRRRRRRKYYYYYKYYYYYKRRRRRRRRK.....",
    ".....KRRKRRRRRKYKKKYKYKKKYKRRRRRKRRK.....", ".....KRKYKRRRRKYYYYYKYYYYYKRRRRKYKRK.....",
    ".....KRRKRRRRRKYKKKYKYKKKYKRRRRRKRRK.....", ".....KKRRRRRRKKYYYYYKYYYYYKKRRRRRRKK.....",
    "......KKKKKKKKKKKKKKKKKKKKKKKKKKKKK......", "......KYYYYYYYKRRRRRRRRRRRKYYYYYYYK......",
    "......KYKYKYKYKRKKKKKKKKKRKYKYKYKYK......", "......KYYYYYYYKRRRRRRRRRRRKYYYYYYYK......",
    "......KYKYKYKYKRKKKKKKKKKRKYKYKYKYK......", "......KKKKKKKKKKKKKKKKKKKKKKKKKKKKK......",
    "......KRRRRRRRRKYYYYYYYYYKRRRRRRRRK......",
};

const Sprite kSword = {
    "..K..", ".KWK.", ".KWK.", ".KWK.", ".KWK.", ".KWK.", ".KWK.",
    ".KWK.", ".KWK.", ".KWK.", ".KWK.", ".KWK.", ".KWK.", ".KWK.",
    ".KWK.", "KKKKK", "KYYYK", "KKKKK", ".KYK.", ".KYK.", ".KKK.",
};

const Sprite kSceptre = {
    "..KKK..", ".KYYYK.", ".KYRYK.", ".KYYYK.", "..KKK..", "...K...", "..KYK..",
    "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..",
    "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..", "..KYK..", "...K...",
};

const Sprite kAxe = {
    "...K....", ".KKYK...", "KRRKYK..", "KRRRKKK.", "KRRRKYK.", "KRRKKYK.", ".KKK.KYK",
    ".....KYK", ".....KYK", ".....KYK", ".....KYK", ".....KYK", ".....KYK", ".....KYK",
    ".....KYK", ".....KYK", ".....KYK", ".....KYK", ".....KYK", ".....KYK", "......K.",
};

// What a figure holds and where its hand is, on the figure's own left.
struct Held {
    const Sprite& item;
    int left;
    int top;
};

Held HeldItem(Suit suit, int rank) {
    switch (rank) {
        case 13:
            return suit == Suit::Clubs      ? Held{kSceptre, 2, 10}
                   : suit == Suit::Diamonds ? Held{kAxe, 1, 10}
                                            : Held{kSword, 3, 10};
        case 12:
            return suit == Suit::Hearts || suit == Suit::Clubs ? Held{kSceptre, 2, 12}
                                                               : Held{kSceptre, 2, 12};
        default:
            return suit == Suit::Hearts || suit == Suit::Diamonds ? Held{kAxe, 1, 12}
                                                                  : Held{kSword, 3, 12};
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

// Every suit dresses its court differently: hearts and diamonds face the other way, clubs and
// diamonds swap the red and the yellow of the clothes.
bool FacesRight(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}
bool SwapsColours(Suit suit) {
    return suit == Suit::Clubs || suit == Suit::Diamonds;
}

}  // namespace

void DrawCourtFigure(PixelCanvas& card, Suit suit, int rank) {
    FatalCheck(rank >= 11 && rank <= 13);
    card.FillRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Colour::Black);
    card.FillRect(kHalfLeft, kHalfTop, kHalfWidth, kPanelHeight - 2, Colour::White);

    const Sprite& figure = Figure(rank);
    const Held held = HeldItem(suit, rank);
    if (FacesRight(suit)) {
        figure.DrawOn(card, kHalfLeft, kHalfTop, SuitColour(suit), Orientation::Mirrored);
        held.item.DrawOn(card, kHalfLeft + kHalfWidth - held.left - held.item.Width(),
                         kHalfTop + held.top, SuitColour(suit), Orientation::Mirrored);
    } else {
        figure.DrawOn(card, kHalfLeft, kHalfTop, SuitColour(suit));
        held.item.DrawOn(card, kHalfLeft + held.left, kHalfTop + held.top, SuitColour(suit));
    }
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
