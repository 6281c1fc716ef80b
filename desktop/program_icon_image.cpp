// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "desktop/program_icon_image.h"

#include <cstddef>

#include "cards/card_art.h"
#include "engine/fatal_check.h"

namespace quindle {

QImage ProgramIconImage(int size) {
    const ArtImage& art = ProgramIconArt();
    FatalCheck(size > 0 && size % (art.width / 2) == 0 && art.width == art.height);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto index =
                static_cast<std::size_t>(y * art.width / size * art.width + x * art.width / size);
            image.setPixel(x, y, kPalette[art.pixels[index]]);
        }
    }
    return image;
}

}  // namespace quindle
