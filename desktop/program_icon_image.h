// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>

namespace quindle {

// The program icon at size x size pixels: the designed 16 x 16 picture, each of its pixels
// enlarged to a block without smoothing, so every size shows the same crisp motif. The blocks
// are squares at multiples of 16; at 24 they are one or two pixels wide and high in turn.
// Precondition: size is a positive multiple of 8; anything else ends the program.
QImage ProgramIconImage(int size);

}  // namespace quindle
