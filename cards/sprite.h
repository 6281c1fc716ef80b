// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/palette.h"
#include "cards/pixel_canvas.h"

namespace quindle {

// How a sprite is laid on the canvas.
enum class Orientation { Upright, HalfTurn };

// A small piece of pixel art written as lines of characters, one character a pixel:
//   .  leaves the canvas as it is          #  the ink colour given when drawing
//   K  black         r  dark red       g  dark green     y  dark yellow (olive)
//   b  dark blue     m  dark magenta   c  dark cyan      D  dark grey
//   L  light grey    R  red            G  green          Y  yellow
//   B  blue          M  magenta        C  cyan           W  white
//   T  transparent
class Sprite {
public:
    // The art is a text of lines, one a row from the top; blanks around a line and empty
    // lines are left out, so the art can be indented in a raw string literal.
    // Precondition: at least one row, all rows equally long, only the characters above.
    explicit Sprite(std::string_view art);

    int Width() const { return width_; }
    int Height() const { return static_cast<int>(rows_.size()); }

    // Draws the sprite with its top-left corner at (left, top) of the canvas; the parts that
    // fall off the canvas are cut.
    void DrawOn(PixelCanvas& canvas, int left, int top, Colour ink,
                Orientation orientation = Orientation::Upright) const;

private:
    int width_;
    std::vector<std::string> rows_;
};

}  // namespace quindle
