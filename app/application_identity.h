// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// Names the running program after the installed desktop entry: the application name gives the
// X11 window class (the entry's StartupWMClass) and the desktop file name the Wayland app id,
// so that the desktop shows the entry's icon and name for the program's window.
// Call it before the first window is created.
void SetApplicationIdentity();

}  // namespace quindle
