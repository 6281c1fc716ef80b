// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/court_figure.h"

#include "cards/card_frame.h"
#include "engine/fatal_check.h"

namespace quindle {

void DrawCourtFigure(PixelCanvas& card, Suit suit, int rank) {
    FatalCheck(rank >= 11 && rank <= 13);
    (void)suit;
    card.FillRect(14, 10, 43, 76, Colour::Black);
    card.FillRect(15, 11, 41, 74, Colour::Yellow);
}

}  // namespace quindle
