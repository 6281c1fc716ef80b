// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "desktop/ico_file.h"

#include <QBuffer>
#include <QDataStream>
#include <vector>

#include "base/fatal_check.h"

namespace quindle {
namespace {

constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;

QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    FatalCheck(image.save(&buffer, "PNG"));
    return png;
}

}  // namespace

QByteArray IcoFile(std::span<const QImage> images) {
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        FatalCheck(image.width() == image.height() && image.width() >= 1 && image.width() <= 256);
        pngs.push_back(Png(image));
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The header: reserved, type 1 (icon), the number of images.
    out << quint16{0} << quint16{1} << static_cast<quint16>(pngs.size());
    auto offset = static_cast<quint32>(kHeaderSize + kEntrySize * pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // A width or height of 256 is written as 0.
        const auto side = static_cast<quint8>(images[i].width() % 256);
        const auto length = static_cast<quint32>(pngs[i].size());
        // Width, height, palette size, reserved, colour planes, bits a pixel, length, offset.
        out << side << side << quint8{0} << quint8{0} << quint16{1} << quint16{32} << length
            << offset;
        offset += length;
    }
    for (const QByteArray& png : pngs) {
        out.writeRawData(png.constData(), static_cast<int>(png.size()));
    }
    return ico;
}

}  // namespace quindle
