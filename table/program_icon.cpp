// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/program_icon.h"

#include <QDir>

namespace quindle {

QIcon ProgramIcon() {
    // The build puts here every picture of the program icon that it installs in the icon theme.
    const QDir pictures(QStringLiteral(":/program-icon"));
    QIcon icon;
    for (const QString& name : pictures.entryList(QDir::Files)) {
        icon.addFile(pictures.filePath(name));
    }
    return icon;
}

}  // namespace quindle
