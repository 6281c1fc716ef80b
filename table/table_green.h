// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "platform/colour.h"

namespace quindle {

// The colour of the table, of the prompts' background and of the cards' rounded corners.
inline constexpr Colour kTableGreen = Colour::Rgb(0, 192, 0);

}  // namespace quindle
