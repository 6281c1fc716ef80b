// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/sprite.h"

#include <cstddef>
#include <optional>

#include "engine/fatal_check.h"

namespace quindle {
namespace {

// The colour a character stands for; no colour for '.', which leaves the pixel alone.
std::optional<Colour> ColourOf(char code, Colour ink) {
    switch (code) {
        case '.':
            return std::nullopt;
        case '#':
            return ink;
        case 'K':
            return Colour::Black;
        case 'r':
            return Colour::DarkRed;
        case 'g':
            return Colour::DarkGreen;
        case 'y':
            return Colour::DarkYellow;
        case 'b':
            return Colour::DarkBlue;
        case 'm':
            return Colour::DarkMagenta;
        case 'c':
            return Colour::DarkCyan;
        case 'D':
            return Colour::DarkGrey;
        case 'L':
            return Colour::LightGrey;
        case 'R':
            return Colour::Red;
        case 'G':
            return Colour::Green;
        case 'Y':
            return Colour::Yellow;
        case 'B':
            return Colour::Blue;
        case 'M':
            return Colour::Magenta;
        case 'C':
            return Colour::Cyan;
        case 'W':
            return Colour::White;
        case 'T':
            return Colour::Transparent;
        default:
            FatalError();
    }
}

}  // namespace

Sprite::Sprite(std::initializer_list<std::string_view> rows) : width_(0), rows_() {
    FatalCheck(rows.size() > 0);
    width_ = static_cast<int>(rows.begin()->size());
    for (const std::string_view row : rows) {
        FatalCheck(static_cast<int>(row.size()) == width_);
        for (const char code : row) {
            ColourOf(code, Colour::Black);  // rejects an unknown character now, not when drawn
        }
        rows_.emplace_back(row);
    }
}

void Sprite::DrawOn(PixelCanvas& canvas, int left, int top, Colour ink,
                    Orientation orientation) const {
    const int height = Height();
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width_; ++column) {
            const std::optional<Colour> colour = ColourOf(
                rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)], ink);
            if (!colour) {
                continue;
            }
            int x = left + column;
            int y = top + row;
            if (orientation == Orientation::HalfTurn) {
                x = left + width_ - 1 - column;
                y = top + height - 1 - row;
            } else if (orientation == Orientation::Mirrored) {
                x = left + width_ - 1 - column;
            }
            canvas.Plot(x, y, *colour);
        }
    }
}

}  // namespace quindle
