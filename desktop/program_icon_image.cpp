// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "desktop/program_icon_image.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cstddef>

#include "base/fatal_check.h"
#include "cards/card_art.h"

namespace quindle {
namespace {

constexpr int kFirstDrawnSize = 48;

QImage PixelPicture(int size) {
    const ArtImage& art = ProgramIconArt();
    FatalCheck(size >= art.width && art.width == art.height);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto index =
                static_cast<std::size_t>(y * art.height / size * art.width + x * art.width / size);
            image.setPixel(x, y, kPalette[art.pixels[index]]);
        }
    }
    return image;
}

QImage Drawing(int size, QSvgRenderer& drawing) {
    FatalCheck(drawing.isValid());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QImage ProgramIconImage(int size, QSvgRenderer& drawing) {
    return size < kFirstDrawnSize ? PixelPicture(size) : Drawing(size, drawing);
}

}  // namespace quindle
