// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "engine/random_functions.h"
#include "engine/time_seeded_random.h"

namespace quindle {

// The program's own random functions with a clock that stands still: the program seeds its
// sequence from the clock at start-up, so the same time gives the same run, for as long as it
// goes on.
class StillClockRandom final : public RandomFunctions {
public:
    explicit StillClockRandom(float time) : time_(time) {}

    void Randomize(float seed) override { random_.Randomize(seed); }
    float Rnd() override { return random_.Rnd(); }
    float Timer() override { return time_; }

private:
    TimeSeededRandom random_;
    float time_;
};

}  // namespace quindle
