// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "base/fatal_check.h"
#include "base/run_length.h"

namespace quindle {

// Fills rows of width x height pixels, rowBytes apart from the first at rows, from runs of
// pixels (base/run_length.h) that hold exactly those rows, each pixel stored as pixelOf(pixel),
// a Stored value. Runs that do not hold the rows end the program.
template <typename Stored, run_length::RunPixel Pixel, typename PixelOf>
void FillFromRuns(uchar* rows, qsizetype rowBytes, int width, int height,
                  std::span<const std::uint8_t> runs, PixelOf&& pixelOf) {
    FatalCheck(
        run_length::Decode<Pixel>(runs, width, height, [&](int y, int x, int length, Pixel pixel) {
            std::fill_n(reinterpret_cast<Stored*>(rows + y * rowBytes) + x, length, pixelOf(pixel));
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
