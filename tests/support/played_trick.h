// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/card_number.h"

namespace quindle {

// What the user saw at the end of one trick.
struct PlayedTrick {
    CardNumber remembered = 0;
    std::optional<CardNumber> revealed;
    std::string prompt;
    std::string question;
};

// Starts the program on a random sequence made from the seed, lets a user remember the card in
// slot 0..20 and answer three times, answer i moved shifts[i] columns from the truth (see
// SimulatedUser::Answer). The sequence is uniform with the extreme values 0 and the largest float
// below 1 mixed in, and depends on the seed alone, so every slot of a seed sees the same deal.
PlayedTrick PlayTrick(std::uint32_t seed, std::int16_t slot,
                      const std::array<std::int16_t, 3>& shifts);

}  // namespace quindle
