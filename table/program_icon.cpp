// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/program_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <algorithm>
#include <cstddef>

#include "base/fatal_check.h"

namespace quindle {

std::vector<RunLengthPicture> ProgramIconPictures() {
    // The build puts here every picture of the program icon that it installs in the icon theme,
    // each as SIZE.runs.
    const QDir folder(QStringLiteral(":/program-icon"));
    std::vector<RunLengthPicture> pictures;
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QResource resource(folder.filePath(name));
        FatalCheck(resource.compressionAlgorithm() == QResource::NoCompression);
        const int size = QFileInfo(name).baseName().toInt();
        FatalCheck(size > 0);
        pictures.push_back({size, {resource.data(), static_cast<std::size_t>(resource.size())}});
    }
    // Smallest first, as the window system lists them for the taskbar and the title bar.
    std::sort(pictures.begin(), pictures.end(),
              [](const RunLengthPicture& a, const RunLengthPicture& b) { return a.size < b.size; });
    return pictures;
}

}  // namespace quindle
