// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "about/about_icon.h"

#include <QPixmap>

#include "cards/card_art.h"
#include "platform/palette_image.h"

namespace quindle {

QIcon AboutIcon() {
    const ArtImage& art = AboutIconArt();
    return QIcon(QPixmap::fromImage(PaletteImage(art.width, art.height, art.runs, kPalette)));
}

}  // namespace quindle
