// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/program_icon.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>
#include <utility>
#include <vector>

namespace quindle {

QIcon ProgramIcon() {
    // The build puts here every picture of the program icon that it installs in the icon theme.
    const QDir folder(QStringLiteral(":/program-icon"));
    std::vector<std::pair<int, QString>> pictures;
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QString path = folder.filePath(name);
        pictures.emplace_back(QImageReader(path).size().width(), path);
    }
    // Smallest first, as the window system lists them for the taskbar and the title bar.
    std::sort(pictures.begin(), pictures.end());
    QIcon icon;
    for (const auto& [width, path] : pictures) {
        icon.addFile(path, QSize(width, width));
    }
    return icon;
}

}  // namespace quindle
