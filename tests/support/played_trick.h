// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/card_number.h"

namespace quindle {

// What the user saw at the end of one trick.
struct PlayedTrick {
    CardNumber remembered = 0;
    std::optional<CardNumber> revealed;
    std::string prompt;
    std::string question;
};

// The values of one whole trick, made from the seed: uniform, with the extreme values 0 and the
// largest float below 1 mixed in.
std::vector<float> TrickSequence(std::uint32_t seed);

// Starts the program on the values, lets a user remember the card in slot 0..20 and answer three
// times, answer i moved shifts[i] columns from the truth (see SimulatedUser::Answer).
PlayedTrick PlayTrick(std::span<const float> values, std::int16_t slot,
                      const std::array<std::int16_t, 3>& shifts);

}  // namespace quindle
