// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/sprite.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "base/fatal_check.h"

namespace quindle {
namespace {

// The colour a character stands for; no colour for '.', which leaves the pixel alone.
std::optional<Colour> ColourOf(char code, Colour ink) {
    // Capitals are the bright colours and small letters the dark ones, with K, W, D and L for
    // black, white and the greys. 'T' differs from '.': it writes the transparent entry over what
    // was there.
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

// Cuts the text into lines, trims the spaces and drops blank lines, so raw strings may be indented
// and joined with repeated rows. Empty pixels at the sides must therefore be written as '.', not
// as spaces.
Sprite::Sprite(std::string_view art) : width_(0), rows_() {
    while (!art.empty()) {
        // Without a final newline find gives npos, and the clamp makes the rest of the text the
        // last row.
        const std::size_t end = std::min(art.find('\n'), art.size());
        std::string_view row = art.substr(0, end);
        art.remove_prefix(std::min(end + 1, art.size()));
        row.remove_prefix(std::min(row.find_first_not_of(' '), row.size()));
        // For a row of spaces only, npos + 1 wraps to 0 and the row stays empty.
        row = row.substr(0, row.find_last_not_of(' ') + 1);
        if (row.empty()) {
            continue;
        }
        for (const char code : row) {
            ColourOf(code, Colour::Black);  // rejects an unknown character now, not when drawn
        }
        // Stores a copy of the row, so the art may come from a temporary string.
        rows_.emplace_back(row);
    }
    FatalCheck(!rows_.empty());
    width_ = static_cast<int>(rows_.front().size());
    // DrawOn indexes each row up to width_, which holds only if all rows are equally long.
    for (const std::string& row : rows_) {
        FatalCheck(static_cast<int>(row.size()) == width_);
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
            // The art turns within its own box, so left and top still name the box's top-left
            // corner. With width 3 and left 10, column 0 lands on x = 12.
            if (orientation == Orientation::HalfTurn) {
                x = left + width_ - 1 - column;
                y = top + height - 1 - row;
            }
            // Plot lets a sprite hang over the canvas edge.
            canvas.Plot(x, y, *colour);
        }
    }
}

}  // namespace quindle
