// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/card_backs.h"

#include "cards/card_frame.h"

namespace quindle {

PixelCanvas DrawCardBack(CardBack back) {
    (void)back;
    return BlankCard(Colour::Magenta, Colour::White);
}

}  // namespace quindle
