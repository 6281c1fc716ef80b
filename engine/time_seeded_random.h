// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>

#include "engine/pcg32.h"
#include "engine/random_functions.h"

namespace quindle {

// The program's random functions: PCG32 on its default stream, its state mixed from every bit
// of the seed, and the local time of day. A trick draws only 115 values, so a
// generator with a small state that is quick to seed and to step serves better than a large one.
class TimeSeededRandom final : public RandomFunctions {
public:
    void Randomize(float seed) override;
    // Uniform over the 2^24 multiples of 2^-24 in 0..1, so 1 itself never comes.
    float Rnd() override;
    // Seconds since local midnight.
    float Timer() override;

    // The top 24 bits of the word as a fraction: 0 <= result <= 1 - 2^-24. All 32 bits divided
    // by 2^32 would round up to 1 in single precision.
    static float UnitFraction(std::uint32_t bits);

private:
    Pcg32 generator_{0};
};

}  // namespace quindle
