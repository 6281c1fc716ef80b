// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// The card set: pictures 1..62, each 71 x 96 pixels.
inline constexpr int kCardPictureCount = 62;
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

}  // namespace quindle
