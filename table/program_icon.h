// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QIcon>

namespace quindle {

// The main window's icon, which is also the program's: two card corners, the pictures of the
// installed icon theme at every size from 16 x 16 up. Precondition: the application object
// exists.
QIcon ProgramIcon();

}  // namespace quindle
