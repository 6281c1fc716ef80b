// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_figure.h"

#include "base/fatal_check.h"
#include "cards/card_frame.h"
#include "cards/court_dress.h"
#include "cards/court_heads.h"
#include "cards/court_items.h"
#include "cards/sprite.h"
#include "cards/suit_signs.h"

namespace quindle {
namespace {

// The panel's black line and the upper half of its inside; the lower half is the upper one
// turned by half a turn, so the figure has two heads.
constexpr int kPanelLeft = 14;
constexpr int kPanelTop = 8;
constexpr int kPanelWidth = kCardWidth - 2 * kPanelLeft;
constexpr int kPanelHeight = kCardHeight - 2 * kPanelTop;
constexpr int kHalfLeft = kPanelLeft + 1;
constexpr int kHalfTop = kPanelTop + 1;
constexpr int kHalfWidth = kPanelWidth - 2;
constexpr int kHalfHeight = (kPanelHeight - 2) / 2;
constexpr int kHalfMiddle = kHalfWidth / 2;

// Where the hand is, in the half: at the chest on the side away from the suit sign, so that
// what it holds rises past the head.
constexpr int kHandX = 32;
constexpr int kHandY = 26;

// A row of white between the panel's line and the top of the headdress.
constexpr int kHeadTop = 1;

// The same fist closes round everything the twelve hold.
const Sprite kHand(R"(
    .KKK.
    KWWWK
    KWWWK
    KWWWK
    .KKK.
)");

// Covers the pixels of the stand-in colour with the tile, repeated from the top of the half
// and centred on its middle column, so that a symmetric tile lies alike on both sides.
void Clothe(PixelCanvas& card, Colour standIn, const Sprite& tile) {
    PixelCanvas cloth(kHalfWidth + tile.Width(), kHalfHeight + tile.Height(), Colour::White);
    for (int y = 0; y < cloth.Height(); y += tile.Height()) {
        for (int x = 0; x < cloth.Width(); x += tile.Width()) {
            tile.DrawOn(cloth, x, y, Colour::Black);
        }
    }
    const int shift =
        ((tile.Width() / 2 - kHalfMiddle) % tile.Width() + tile.Width()) % tile.Width();
    for (int y = 0; y < kHalfHeight; ++y) {
        for (int x = 0; x < kHalfWidth; ++x) {
            if (card.At(kHalfLeft + x, kHalfTop + y) == standIn) {
                card.Set(kHalfLeft + x, kHalfTop + y, cloth.At(x + shift, y));
            }
        }
    }
}

}  // namespace

void DrawCourtFigure(PixelCanvas& card, Suit suit, int rank) {
    FatalCheck(rank >= 11 && rank <= 13);
    card.FillRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, Colour::Black);
    card.FillRect(kHalfLeft, kHalfTop, kHalfWidth, kPanelHeight - 2, Colour::White);

    const Sprite& body = CourtBody(rank);
    body.DrawOn(card, kHalfLeft, kHalfTop + kHalfHeight - body.Height(), Colour::Black);
    const CourtCloth& cloth = CourtClothOf(suit, rank);
    Clothe(card, kRobeStandIn, cloth.robe);
    Clothe(card, kMantleStandIn, cloth.mantle);

    // The item first, so that the head stands in front of what passes behind it, and the
    // hand last, round the item.
    const HeldItem& item = CourtItem(suit, rank);
    item.art.DrawOn(card, kHalfLeft + kHandX - item.gripX, kHalfTop + kHandY - item.gripY,
                    Colour::Black);
    const Sprite& head = CourtHead(suit, rank);
    head.DrawOn(card, kHalfLeft + kHalfMiddle - kCourtHeadWidth / 2, kHalfTop + kHeadTop,
                Colour::Black);
    kHand.DrawOn(card, kHalfLeft + kHandX - kHand.Width() / 2,
                 kHalfTop + kHandY - kHand.Height() / 2, Colour::Black);

    SuitSign(suit, SuitSize::Corner).DrawOn(card, kHalfLeft + 1, kHalfTop + 1, SuitColour(suit));
    card.CopyHalfTurned(kHalfLeft, kHalfTop, kHalfWidth, kHalfHeight);
}

}  // namespace quindle
