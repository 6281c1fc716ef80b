// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

namespace quindle {
namespace {

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);
// r * 52 lies just below 15; rounded to single precision the product would be 15 exactly.
constexpr float kJustBelowFifteen52nds = 0x1.276276p-2f;

struct DrawCase {
    const char* name;
    float r;
    std::int16_t count;
    std::int16_t first;
    std::int16_t expected;
};

void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawBounds : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawBounds, StaysInsideItsRange) {
    const DrawCase& c = GetParam();
    EXPECT_EQ(Draw(c.r, c.count, c.first), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRangeOfTheTrick, DrawBounds,
    testing::Values(DrawCase{"PackZero", 0.0f, 52, 2, 2},
                    DrawCase{"PackLargest", kLargestBelowOne, 52, 2, 53},
                    DrawCase{"PackHalf", 0.5f, 52, 2, 28},
                    DrawCase{"PackJustBelowAWhole", kJustBelowFifteen52nds, 52, 2, 16},
                    DrawCase{"TableZero", 0.0f, 21, 2, 2},
                    DrawCase{"TableLargest", kLargestBelowOne, 21, 2, 22},
                    DrawCase{"Column1Zero", 0.0f, 7, 2, 2},
                    DrawCase{"Column1Largest", kLargestBelowOne, 7, 2, 8},
                    DrawCase{"Column2Zero", 0.0f, 7, 9, 9},
                    DrawCase{"Column2Largest", kLargestBelowOne, 7, 9, 15},
                    DrawCase{"Column3Zero", 0.0f, 7, 16, 16},
                    DrawCase{"Column3Largest", kLargestBelowOne, 7, 16, 22},
                    // 3/7 as a float lies just above 3/7: Int takes the floor, 3.
                    DrawCase{"Column3ThreeSevenths", 3.0f / 7.0f, 7, 16, 19}),
    [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
