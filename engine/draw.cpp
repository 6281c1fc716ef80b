// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/draw.h"

#include <cmath>
#include <limits>

#include "base/fatal_check.h"

namespace quindle {

std::int16_t Draw(float r, std::int16_t count, std::int16_t first) {
    const double product = static_cast<double>(r) * static_cast<double>(count);
    FatalCheck(std::isfinite(product));
    const double whole = std::floor(product);
    FatalCheck(whole >= std::numeric_limits<std::int16_t>::min() &&
               whole <= std::numeric_limits<std::int16_t>::max());
    return CheckedSum(static_cast<std::int16_t>(whole), first);
}

}  // namespace quindle
