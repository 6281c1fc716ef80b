// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <vector>

#include "platform/run_length_icon.h"

namespace quindle {

// The pictures of the main window's icon, which is also the program's: two card corners, the
// pictures of the installed icon theme at every size from 16 x 16 up, smallest first.
std::vector<RunLengthPicture> ProgramIconPictures();

}  // namespace quindle
