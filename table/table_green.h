// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "platform/design_colour.h"

namespace quindle {

// The colour of the table, of the prompts' background and of the cards' rounded corners.
inline constexpr DesignColour kTableGreen = DesignColour::Rgb(0, 192, 0);

}  // namespace quindle
