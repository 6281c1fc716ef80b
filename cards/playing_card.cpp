// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/playing_card.h"

#include "base/fatal_check.h"
#include "cards/ace.h"
#include "cards/card_frame.h"
#include "cards/court_figure.h"
#include "cards/pip_layout.h"
#include "cards/rank_glyphs.h"
#include "cards/suit_signs.h"

namespace quindle {
namespace {

// The corner index lives in this box and is copied turned into the opposite corner; nothing
// else of the face reaches into it.
constexpr int kIndexLeft = 2;
constexpr int kIndexTop = 2;
constexpr int kIndexWidth = 11;
constexpr int kIndexHeight = 22;
constexpr int kIndexCentre = 7;

void DrawCornerIndex(PixelCanvas& card, Suit suit, int rank) {
    const Colour ink = SuitColour(suit);
    const Sprite& glyph = RankGlyph(rank);
    glyph.DrawOn(card, kIndexCentre - glyph.Width() / 2, 4, ink);
    const Sprite& sign = SuitSign(suit, SuitSize::Corner);
    sign.DrawOn(card, kIndexCentre - sign.Width() / 2, 15, ink);
    card.CopyHalfTurned(kIndexLeft, kIndexTop, kIndexWidth, kIndexHeight);
}

}  // namespace

PixelCanvas DrawPlayingCard(Suit suit, int rank) {
    FatalCheck(rank >= 1 && rank <= 13);
    PixelCanvas card = BlankCard(Colour::White, Colour::White);
    if (rank == 1) {
        DrawAce(card, suit);
    } else if (rank <= 10) {
        DrawPips(card, suit, rank);
    } else {
        DrawCourtFigure(card, suit, rank);
    }
    DrawCornerIndex(card, suit, rank);
    if (suit == Suit::Spades && rank == 4) {
        // The four of spades carries two black pixels outside its bottom-left outline; the
        // table's rounded corners cover them.
        card.Set(0, kCardHeight - 2, Colour::Black);
        card.Set(1, kCardHeight - 1, Colour::Black);
    }
    return card;
}

}  // namespace quindle
