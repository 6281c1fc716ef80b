// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QByteArray>
#include <QImage>
#include <span>

namespace quindle {

// A Windows icon file holding the images, each stored as PNG, which every Windows that runs
// Qt 6 reads at any size. Precondition: each image is square, 1 to 256 pixels wide.
QByteArray IcoFile(std::span<const QImage> images);

}  // namespace quindle
