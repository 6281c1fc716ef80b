// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/random_functions.h"

namespace quindle {

// Thrown by ScriptedRandom::Rnd when the script has no value left.
class SequenceExhausted : public std::runtime_error {
public:
    SequenceExhausted() : std::runtime_error("the scripted random sequence has run out") {}
};

// Random functions that replay the values a test gives, in order, and a clock that stands
// still. Randomize is recorded and leaves the script as it is.
class ScriptedRandom final : public RandomFunctions {
public:
    explicit ScriptedRandom(float time = 0.0f) : time_(time) {}

    // Precondition: every value is 0 <= v < 1.
    void Append(std::span<const float> values);
    void AppendRepeated(float value, std::size_t count);
    std::size_t Remaining() const { return values_.size() - next_; }
    // The seeds given to Randomize, in order.
    const std::vector<float>& Seeds() const { return seeds_; }

    void Randomize(float seed) override;
    // Throws SequenceExhausted when no value is left.
    float Rnd() override;
    float Timer() override { return time_; }

private:
    float time_;
    std::vector<float> values_;
    std::size_t next_ = 0;
    std::vector<float> seeds_;
};

}  // namespace quindle
