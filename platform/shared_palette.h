// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPalette>

namespace quindle {

// The one palette of the program that has the same colours as palette, in palette's current
// colour group. Widgets that are built afresh get palettes of their own even when their colours
// do not differ, and the style caches what it draws by palette; drawing with the shared palette
// lets a window that is built again, such as a dialog at each opening, find the pictures of its
// first showing. Precondition: the application object exists.
QPalette SharedPalette(const QPalette& palette);

}  // namespace quindle
