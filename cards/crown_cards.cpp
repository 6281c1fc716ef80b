// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/crown_cards.h"

#include "cards/card_frame.h"

namespace quindle {

PixelCanvas DrawJoker() {
    return BlankCard(Colour::White, Colour::White);
}

PixelCanvas DrawCrownCard() {
    return BlankCard(Colour::White, Colour::White);
}

}  // namespace quindle
