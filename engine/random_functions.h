// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// The random functions and the clock that the trick draws on; tests replace them with a
// scripted sequence.
class RandomFunctions {
public:
    virtual ~RandomFunctions() = default;

    // Starts the sequence again from a seed.
    virtual void Randomize(float seed) = 0;
    // The next value r of the sequence, 0 <= r < 1.
    virtual float Rnd() = 0;
    // Seconds since midnight, fractions included.
    virtual float Timer() = 0;
};

}  // namespace quindle
