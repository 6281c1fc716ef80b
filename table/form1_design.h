// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <span>

#include "platform/window_design.h"

namespace quindle {

// The main window's design: the green table with its prompts, buttons, the reveal box and
// card slot 0.
extern const WindowDesign kForm1Window;
std::span<const ControlDesign> Form1Controls();

}  // namespace quindle
