// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/platform_noise.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace quindle {
namespace {

void PrintAllButNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.startsWith(QStringLiteral("This plugin does not support")) ||
         message.contains(QStringLiteral("occurs outside target window")))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

void DropPlatformNoise() {
    qInstallMessageHandler(PrintAllButNoise);
}

}  // namespace quindle
