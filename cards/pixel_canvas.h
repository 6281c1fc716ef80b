// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <vector>

#include "cards/palette.h"

namespace quindle {

// A rectangle of palette-indexed pixels that the card art is drawn on. Everything is integer
// arithmetic, so the art comes out the same on every machine.
class PixelCanvas {
public:
    // Precondition: width and height are positive.
    PixelCanvas(int width, int height, Colour fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Colour>& Pixels() const { return pixels_; }

    // Precondition: (x, y) lies on the canvas.
    Colour At(int x, int y) const;
    // Precondition: (x, y) lies on the canvas.
    void Set(int x, int y, Colour colour);
    // Like Set, but a point off the canvas is skipped, so shapes may run over the edge.
    void Plot(int x, int y, Colour colour);
    void FillRect(int left, int top, int width, int height, Colour colour);
    // Copies the rectangle onto the place that half a turn of the whole canvas takes it to,
    // turned with it: (x, y) goes to (Width - 1 - x, Height - 1 - y).
    // Precondition: the rectangle lies on the canvas.
    void CopyHalfTurned(int left, int top, int width, int height);

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

}  // namespace quindle
