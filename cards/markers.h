// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"

namespace quindle {

// The two marker cards: dark green card shapes with a bright green ring or a red cross.
PixelCanvas DrawRingMarker();
PixelCanvas DrawCrossMarker();

}  // namespace quindle
