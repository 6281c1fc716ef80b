// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QIcon>

namespace quindle {

// The main window's icon, which is also the program's: two card corners, 16 x 16, no pixel
// transparent. Precondition: the application object exists.
QIcon ProgramIcon();

}  // namespace quindle
