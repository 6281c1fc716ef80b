// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/pcg32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace quindle {
namespace {

// The first outputs of the reference implementation's demo (pcg-c-basic, pcg32-demo), which
// seeds with initial state 42 on stream 54.
TEST(Pcg32, MatchesTheReferenceOutput) {
    Pcg32 generator = Pcg32::Seeded(42, 54);
    constexpr std::array<std::uint32_t, 6> kReference{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                      0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t expected : kReference) {
        EXPECT_EQ(generator.Next(), expected);
    }
}

}  // namespace
}  // namespace quindle
