// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/card_art.h"

#include <algorithm>
#include <cstddef>

#include "base/fatal_check.h"
#include "base/run_length.h"

namespace quindle {

std::vector<std::uint8_t> ArtPixels(const ArtImage& art) {
    const auto width = static_cast<std::size_t>(art.width);
    std::vector<std::uint8_t> pixels(width * static_cast<std::size_t>(art.height));
    FatalCheck(run_length::Decode<std::uint8_t>(
        art.runs, art.width, art.height, [&](int y, int x, int length, std::uint8_t index) {
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * width + x), length, index);
        }));
    return pixels;
}

}  // namespace quindle
