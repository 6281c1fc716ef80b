// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstddef>
#include <vector>

#include "engine/time_seeded_random.h"

namespace quindle {

// The first count values of the program's own random sequence from a fixed seed: a scripted
// sequence that plays like the real one, the same on every run.
inline std::vector<float> SeededSequence(float seed, std::size_t count) {
    TimeSeededRandom random;
    random.Randomize(seed);
    std::vector<float> values(count);
    for (float& value : values) {
        value = random.Rnd();
    }
    return values;
}

}  // namespace quindle
