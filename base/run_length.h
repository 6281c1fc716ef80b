// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace quindle::run_length {

// The pictures built into the program are mostly flat colour, so they are stored as runs of
// equal pixels: a fraction of the size, and rebuilt faster than a pixel-by-pixel copy is read.
// Rows follow each other from the top; each row is a sequence of runs, and no run crosses the
// end of a row. A run is one byte holding its length less one (1 to 256 pixels), then its
// pixel, least significant byte first.

template <typename Pixel>
concept RunPixel = std::is_unsigned_v<Pixel>;

inline constexpr std::size_t kLongestRun = 256;

// The pixel stored at bytes, least significant byte first.
template <RunPixel Pixel>
Pixel ReadPixel(const std::uint8_t* bytes) {
    Pixel pixel = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // One load: GCC does not make one of the loop below.
        std::memcpy(&pixel, bytes, sizeof(Pixel));
    } else {
        for (std::size_t byte = 0; byte < sizeof(Pixel); ++byte) {
            pixel |= static_cast<Pixel>(Pixel{bytes[byte]} << (8 * byte));
        }
    }
    return pixel;
}

// The runs of a picture whose rows are `width` pixels long. Precondition: pixels holds whole
// rows.
template <RunPixel Pixel>
std::vector<std::uint8_t> Encode(std::span<const Pixel> pixels, std::size_t width) {
    std::vector<std::uint8_t> code;
    auto put = [&code](std::size_t length, Pixel pixel) {
        code.push_back(static_cast<std::uint8_t>(length - 1));
        for (std::size_t byte = 0; byte < sizeof(Pixel); ++byte) {
            code.push_back(static_cast<std::uint8_t>(pixel >> (8 * byte)));
        }
    };
    for (std::size_t rowStart = 0; rowStart < pixels.size(); rowStart += width) {
        const auto row = pixels.subspan(rowStart, width);
        std::size_t runStart = 0;
        for (std::size_t x = 1; x <= row.size(); ++x) {
            if (x == row.size() || row[x] != row[runStart] || x - runStart == kLongestRun) {
                put(x - runStart, row[runStart]);
                runStart = x;
            }
        }
    }
    return code;
}

// Hands each run of a picture of `height` rows of `width` pixels to fill(row, column, length,
// pixel), in order. Returns false when the code does not hold exactly those rows; fill is never
// called with a run that leaves its row.
template <RunPixel Pixel, typename Fill>
bool Decode(std::span<const std::uint8_t> code, int width, int height, Fill&& fill) {
    constexpr std::size_t kRunSize = 1 + sizeof(Pixel);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (code.size() - at < kRunSize) {
                return false;
            }
            const int length = int{code[at]} + 1;
            if (length > width - x) {
                return false;
            }
            fill(y, x, length, ReadPixel<Pixel>(&code[at + 1]));
            x += length;
            at += kRunSize;
        }
    }
    return at == code.size();
}

}  // namespace quindle::run_length
