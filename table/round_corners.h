// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>

namespace quindle {

class PictureBox;

// Paints the 12 pixels outside a card picture's outline table green, so that the card looks
// rounded on the table.
void RoundCorners(PictureBox& box);

// Paints the same 12 pixels table green on a picture itself.
void RoundCorners(QImage& picture);

}  // namespace quindle
