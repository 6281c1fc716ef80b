// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/scripted_random.h"

namespace quindle {

void ScriptedRandom::Append(std::span<const float> values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

void ScriptedRandom::AppendRepeated(float value, std::size_t count) {
    values_.insert(values_.end(), count, value);
}

void ScriptedRandom::Randomize(float seed) {
    seeds_.push_back(seed);
}

float ScriptedRandom::Rnd() {
    if (next_ == values_.size()) {
        throw SequenceExhausted();
    }
    return values_[next_++];
}

}  // namespace quindle
