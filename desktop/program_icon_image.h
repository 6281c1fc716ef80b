// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>

namespace quindle {

// The program icon at size x size pixels: the designed 16 x 16 picture, each of its pixels
// enlarged to a square block without smoothing, so every size shows the same crisp motif.
// Precondition: size is a positive multiple of 16; anything else ends the program.
QImage ProgramIconImage(int size);

}  // namespace quindle
