// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/program_icon.h"

#include <QPixmap>

#include "cards/card_art.h"
#include "platform/palette_image.h"

namespace quindle {

QIcon ProgramIcon() {
    const ArtImage& art = ProgramIconArt();
    return QIcon(QPixmap::fromImage(PaletteImage(art.width, art.height, art.pixels, kPalette)));
}

}  // namespace quindle
