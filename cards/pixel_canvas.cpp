// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/pixel_canvas.h"

#include <cstddef>

#include "base/fatal_check.h"

namespace quindle {

// Keeps the pixels row by row in one vector, with (x, y) at index y * width + x. On a canvas 10
// wide, (3, 2) is at index 23. At and Set insist on a point on the canvas, while Plot, and
// FillRect through it, drop the others.
PixelCanvas::PixelCanvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_() {
    // Comes before the casts, which would turn a negative size into a huge count.
    FatalCheck(width > 0 && height > 0);
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Colour PixelCanvas::At(int x, int y) const {
    FatalCheck(Contains(x, y));
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void PixelCanvas::Set(int x, int y, Colour colour) {
    FatalCheck(Contains(x, y));
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = colour;
}

void PixelCanvas::Plot(int x, int y, Colour colour) {
    if (Contains(x, y)) {
        Set(x, y, colour);
    }
}

void PixelCanvas::FillRect(int left, int top, int width, int height, Colour colour) {
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            Plot(x, y, colour);
        }
    }
}

void PixelCanvas::CopyHalfTurned(int left, int top, int width, int height) {
    FatalCheck(Contains(left, top) && Contains(left + width - 1, top + height - 1));
    // Where the rectangle overlaps its own turned place, the pixel visited first wins: its twin is
    // read only after being overwritten.
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            Set(width_ - 1 - x, height_ - 1 - y, At(x, y));
        }
    }
}

}  // namespace quindle
