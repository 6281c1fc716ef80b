// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/palette_image.h"

#include <algorithm>
#include <cstddef>

#include "engine/fatal_check.h"

namespace quindle {

QImage PaletteImage(int width, int height, std::span<const std::uint8_t> pixels,
                    std::span<const QRgb> palette) {
    FatalCheck(width > 0 && height > 0);
    const auto rowLength = static_cast<std::size_t>(width);
    FatalCheck(pixels.size() == rowLength * static_cast<std::size_t>(height));
    const bool opaque = std::all_of(pixels.begin(), pixels.end(), [palette](std::uint8_t index) {
        FatalCheck(index < palette.size());
        return qAlpha(palette[index]) == 255;
    });
    QImage image(width, height,
                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        // Rows of a QImage are padded, so each is addressed on its own.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto source = pixels.subspan(static_cast<std::size_t>(y) * rowLength, rowLength);
        for (std::size_t x = 0; x < rowLength; ++x) {
            row[x] = qPremultiply(palette[source[x]]);
        }
    }
    return image;
}

}  // namespace quindle
