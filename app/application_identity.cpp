// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "app/application_identity.h"

#include <QGuiApplication>
#include <QString>

#include "product_info.h"

namespace quindle {

void SetApplicationIdentity() {
    QGuiApplication::setApplicationName(QString::fromUtf8(product::kName));
    QGuiApplication::setApplicationVersion(QString::fromUtf8(product::kVersionText));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(product::kDesktopId));
}

}  // namespace quindle
