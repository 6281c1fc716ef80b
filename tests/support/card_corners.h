// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPoint>
#include <array>

namespace quindle {

// The 12 pixels outside a 71 x 96 card picture's outline, three in each corner, written out
// here on their own so that tests do not take them from the code they check.
// clang-format off
inline constexpr std::array<QPoint, 12> kCardCornerPixels{{
    {0, 0}, {1, 0}, {0, 1},       // top left
    {69, 0}, {70, 0}, {70, 1},    // top right
    {0, 94}, {0, 95}, {1, 95},    // bottom left
    {70, 94}, {69, 95}, {70, 95}  // bottom right
}};
// clang-format on

}  // namespace quindle
