// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/twips.h"

#include <gtest/gtest.h>

namespace quindle {
namespace {

struct Rounding {
    int twips;
    int pixels;
};

// 15 twips to the pixel; a place or size goes to the nearest pixel, on both sides of zero.
TEST(TwipsToPixels, RoundsToTheNearestPixel) {
    for (const Rounding& c : {Rounding{0, 0}, Rounding{7, 0}, Rounding{8, 1}, Rounding{15, 1},
                              Rounding{22, 1}, Rounding{23, 2}, Rounding{-7, 0}, Rounding{-8, -1},
                              Rounding{-23, -2}, Rounding{2532, 169}, Rounding{4455, 297}}) {
        EXPECT_EQ(TwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
    }
}

// A client area is rounded up, so that a control designed to reach its edge is not cut off.
TEST(ClientTwipsToPixels, RoundsUp) {
    for (const Rounding& c : {Rounding{0, 0}, Rounding{1, 1}, Rounding{15, 1}, Rounding{16, 2},
                              Rounding{4968, 332}, Rounding{3396, 227}}) {
        EXPECT_EQ(ClientTwipsToPixels(c.twips), c.pixels) << c.twips << " twips";
    }
}

}  // namespace
}  // namespace quindle
