// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>

#include "cards/card_set.h"
#include "engine/card_number.h"

namespace quindle {

// The picture of card number n, 71 x 96 pixels: 2..53 the playing cards, 1 and 54..62 the
// markers, the joker, the crown card and the back designs. The image is shared and read-only:
// drawing on a copy of it never alters it. Made on first use and kept for the run.
// Precondition: n is 1..62.
const QImage& CardPicture(CardNumber n);

// The picture of card n as a box shows it once RoundCorners has run on it: CardPicture(n) with
// its 12 corner pixels table green. A box that is given this one keeps sharing it, since
// RoundCorners then has no pixel left to change; so the slots hold no copies of their own.
// Made on first use straight from the art, without CardPicture(n), and kept for the run.
// Precondition: n is 1..62.
const QImage& RoundedCardPicture(CardNumber n);

}  // namespace quindle
