// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_images.h"

#include <array>
#include <cstddef>

#include "base/fatal_check.h"
#include "cards/card_art.h"
#include "platform/palette_image.h"
#include "table/round_corners.h"

namespace quindle {
namespace {

enum class Corners { AsDrawn, Rounded };

// Only the user-interface thread looks pictures up, so the caches need no lock. Callers get a
// reference to the cached image; a copy of it shares the pixels until it is drawn on, and then
// gets pixels of its own.
template <Corners corners>
const QImage& CachedPicture(CardNumber n) {
    FatalCheck(n >= 1 && n <= kCardPictureCount);
    static std::array<QImage, kCardPictureCount> pictures;
    QImage& picture = pictures[static_cast<std::size_t>(n - 1)];
    if (picture.isNull()) {
        const ArtImage& art = CardArt(n);
        picture = PaletteImage(art.width, art.height, art.runs, kPalette);
        if constexpr (corners == Corners::Rounded) {
            RoundCorners(picture);
        }
    }
    return picture;
}

}  // namespace

const QImage& CardPicture(CardNumber n) {
    return CachedPicture<Corners::AsDrawn>(n);
}

const QImage& RoundedCardPicture(CardNumber n) {
    return CachedPicture<Corners::Rounded>(n);
}

}  // namespace quindle
