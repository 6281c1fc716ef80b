// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"

namespace quindle {

// The main window's icon: two card corners, a red J over a heart and a blue A over a spade.
PixelCanvas DrawProgramIcon();
// The same icon drawn for 24 x 24 pixels, where the 16 x 16 one enlarged would have strokes
// of one and two pixels by turns.
PixelCanvas DrawMiddleProgramIcon();
// The About box's icon: a small window with a blue title bar; the top and bottom rows are
// transparent.
PixelCanvas DrawAboutIcon();

}  // namespace quindle
