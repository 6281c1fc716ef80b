// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QIcon>

namespace quindle {

// The About box's icon: a small window, 16 x 16, its top and bottom rows transparent.
// Precondition: the application object exists.
QIcon AboutIcon();

}  // namespace quindle
