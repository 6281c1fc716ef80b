// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_images.h"

#include <array>
#include <cstddef>

#include "cards/card_art.h"
#include "engine/fatal_check.h"
#include "platform/palette_image.h"

namespace quindle {

static_assert(kCardPictureCount == kCardArtCount);

const QImage& CardPicture(CardNumber n) {
    FatalCheck(n >= 1 && n <= kCardPictureCount);
    // Only the user-interface thread looks pictures up, so the cache needs no lock. Callers get
    // a reference to the cached image; a copy of it shares the pixels until it is drawn on,
    // and then gets pixels of its own.
    static std::array<QImage, kCardPictureCount> pictures;
    QImage& picture = pictures[static_cast<std::size_t>(n - 1)];
    if (picture.isNull()) {
        const ArtImage& art = CardArt(n);
        picture = PaletteImage(art.width, art.height, art.pixels, kPalette);
    }
    return picture;
}

}  // namespace quindle
