// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// Window designs are laid out in twips; the screen has 15 twips to the (logical) pixel.
inline constexpr int kTwipsPerPixel = 15;

// A place or size in twips to the nearest whole pixel (halves away from zero).
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                      : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

// A client area in twips to whole pixels, rounded up so that nothing designed to reach its edge
// is cut off.
constexpr int ClientTwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel;
}

constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

}  // namespace quindle
