// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "base/fatal_check.h"
#include "base/run_length.h"

namespace quindle {

// Stores value at length places from at. Most pixels of the built-in pictures are white or wholly
// transparent, pixels whose bytes are all alike, which memset stores many at a time; a call costs
// more than the few stores of a short run.
template <typename Stored>
void FillRun(Stored* at, int length, Stored value) {
    Stored alike;
    std::memset(&alike, static_cast<unsigned char>(value), sizeof alike);
    if (length >= 8 && alike == value) {
        std::memset(at, static_cast<unsigned char>(value), sizeof(Stored) * length);
    } else {
        std::fill_n(at, length, value);
    }
}

// Fills rows of width x height pixels, rowBytes apart from the first at rows, from runs of
// pixels (base/run_length.h) that hold exactly those rows, each pixel stored as pixelOf(pixel),
// a Stored value. Runs that do not hold the rows end the program.
template <typename Stored, run_length::RunPixel Pixel, typename PixelOf>
void FillFromRuns(uchar* rows, qsizetype rowBytes, int width, int height,
                  std::span<const std::uint8_t> runs, PixelOf&& pixelOf) {
    FatalCheck(
        run_length::Decode<Pixel>(runs, width, height, [&](int y, int x, int length, Pixel pixel) {
            FillRun(reinterpret_cast<Stored*>(rows + y * rowBytes) + x, length,
                    static_cast<Stored>(pixelOf(pixel)));
        }));
}

// Fills the image in the same way. Rows are reached through bytesPerLine(): QImage starts each
// row on a 32-bit boundary, so rows of narrower pixels may end in padding. Precondition: the
// image's depth is that of Stored.
template <typename Stored, run_length::RunPixel Pixel, typename PixelOf>
void FillFromRuns(QImage& image, std::span<const std::uint8_t> runs, PixelOf&& pixelOf) {
    FatalCheck(image.depth() == static_cast<int>(8 * sizeof(Stored)));
    FillFromRuns<Stored, Pixel>(image.bits(), image.bytesPerLine(), image.width(), image.height(),
                                runs, std::forward<PixelOf>(pixelOf));
}

}  // namespace quindle
