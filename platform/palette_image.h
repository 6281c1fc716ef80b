// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <span>

namespace quindle {

// An image made from runs of palette indices (base/run_length.h). It is Format_RGB32, the
// fastest to paint, when every pixel is opaque, and Format_ARGB32_Premultiplied otherwise.
// Preconditions: width and height are positive, runs holds exactly the image's rows and every
// index has an entry in palette; anything else ends the program.
QImage PaletteImage(int width, int height, std::span<const std::uint8_t> runs,
                    std::span<const QRgb> palette);

}  // namespace quindle
