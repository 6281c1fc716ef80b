// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/played_trick.h"

#include <cmath>
#include <random>
#include <vector>

#include "engine/time_seeded_random.h"
#include "engine/trick.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/support/simulated_user.h"

namespace quindle {
namespace {

// One trick draws 52 + 3 * 21 values.
constexpr std::size_t kValuesPerTrick = 115;

}  // namespace

std::vector<float> TrickSequence(std::uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<float> values(kValuesPerTrick);
    for (float& value : values) {
        const std::uint32_t bits = generator();
        // One value in 16 is 0 and one in 16 the largest below 1: the draws' edges.
        switch (bits & 15U) {
            case 0:
                value = 0.0f;
                break;
            case 1:
                value = std::nextafter(1.0f, 0.0f);
                break;
            default:
                value = TimeSeededRandom::UnitFraction(bits);
                break;
        }
    }
    return values;
}

PlayedTrick PlayTrick(std::span<const float> values, std::int16_t slot,
                      const std::array<std::int16_t, 3>& shifts) {
    ScriptedRandom random;
    random.Append(values);
    RecordingView view;
    Trick trick(view, random);
    trick.Main();
    SimulatedUser user(trick, view);
    user.Remember(slot);
    for (const std::int16_t shift : shifts) {
        user.Answer(shift);
    }
    return {.remembered = user.RememberedCard(),
            .revealed = view.Reveal(),
            .prompt = view.Prompt(),
            .question = view.Question()};
}

}  // namespace quindle
