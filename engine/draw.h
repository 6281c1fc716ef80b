// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>

namespace quindle {

// A random position over first..first + count - 1: Int(r * count) + first, the product formed
// in double precision. Precondition: 0 <= r < 1, which keeps the result inside the range; a
// product that is not finite or a result beyond 16 bits ends the program.
std::int16_t Draw(float r, std::int16_t count, std::int16_t first);

}  // namespace quindle
