// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <span>

namespace quindle {

// An image made from palette-indexed pixels, row by row from the top. It is Format_RGB32, the
// fastest to paint, when every pixel is opaque, and Format_ARGB32_Premultiplied otherwise.
// Preconditions: width and height are positive, pixels holds width * height indices and every index
// has an entry in palette; anything else ends the program.
QImage PaletteImage(int width, int height, std::span<const std::uint8_t> pixels,
                    std::span<const QRgb> palette);

}  // namespace quindle
