// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <utility>
#include <vector>

#include "base/fatal_check.h"

namespace quindle {

QIcon ProgramIcon() {
    // The build puts here every picture of the program icon that it installs in the icon theme,
    // each as SIZE.argb32p: raw premultiplied pixels, stored uncompressed.
    const QDir folder(QStringLiteral(":/program-icon"));
    std::vector<std::pair<int, QString>> pictures;
    for (const QString& name : folder.entryList(QDir::Files)) {
        pictures.emplace_back(QFileInfo(name).baseName().toInt(), folder.filePath(name));
    }
    // Smallest first, as the window system lists them for the taskbar and the title bar.
    std::sort(pictures.begin(), pictures.end());
    QIcon icon;
    for (const auto& [size, path] : pictures) {
        const QResource pixels(path);
        FatalCheck(size > 0 && pixels.compressionAlgorithm() == QResource::NoCompression &&
                   pixels.size() == qint64{size} * size * 4);
        const QImage image(pixels.data(), size, size, size * 4,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace quindle
