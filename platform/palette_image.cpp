// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/palette_image.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "base/fatal_check.h"

namespace quindle {

QImage PaletteImage(int width, int height, std::span<const std::uint8_t> pixels,
                    std::span<const QRgb> palette) {
    FatalCheck(width > 0 && height > 0);
    const auto rowLength = static_cast<std::size_t>(width);
    FatalCheck(pixels.size() == rowLength * static_cast<std::size_t>(height));
    // Every colour an index can name, premultiplied once instead of once a pixel. Indices past
    // the palette read a zero here and end the program below.
    std::array<QRgb, 256> colours{};
    std::transform(palette.begin(), palette.begin() + std::min<std::size_t>(palette.size(), 256),
                   colours.begin(), [](QRgb colour) { return qPremultiply(colour); });
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    std::uint8_t highestIndex = 0;
    // The alpha of this is 255 only when every pixel's is.
    QRgb allPixels = 0xFFFFFFFF;
    for (int y = 0; y < height; ++y) {
        // Rows of a QImage are padded, so each is addressed on its own.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto source = pixels.subspan(static_cast<std::size_t>(y) * rowLength, rowLength);
        for (std::size_t x = 0; x < rowLength; ++x) {
            const std::uint8_t index = source[x];
            highestIndex = std::max(highestIndex, index);
            row[x] = colours[index];
            allPixels &= row[x];
        }
    }
    FatalCheck(highestIndex < palette.size());
    if (qAlpha(allPixels) == 255) {
        // Opaque premultiplied pixels are already RGB32 pixels.
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
    return image;
}

}  // namespace quindle
