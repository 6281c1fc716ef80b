// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <span>

#include "platform/window_design.h"

namespace quindle {

// The About box's design: a frame with the title, the version line, the copyright line and the
// two links, and "OK" below it.
extern const WindowDesign kAboutMLWindow;
std::span<const ControlDesign> AboutMLControls();

}  // namespace quindle
