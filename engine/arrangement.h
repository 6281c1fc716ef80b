// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>

#include "base/fatal_check.h"
#include "engine/card_number.h"

namespace quindle {

// 53 card numbers at positions 1..53, all 0 at first. Positions 2..22 are the table: position p
// is slot p - 2, column (p - 2) / 7 + 1, row (p - 2) % 7 + 1. Every access checks its position.
class Arrangement {
public:
    static constexpr std::int16_t kFirstPosition = 1;
    static constexpr std::int16_t kLastPosition = 53;
    static constexpr std::int16_t kFirstTablePosition = 2;
    static constexpr std::int16_t kLastTablePosition = 22;

    // Precondition: position is 1..53; any other position ends the program.
    constexpr CardNumber operator[](std::int16_t position) const { return cards_[Index(position)]; }
    constexpr CardNumber& operator[](std::int16_t position) { return cards_[Index(position)]; }

    friend constexpr bool operator==(const Arrangement&, const Arrangement&) = default;

private:
    static constexpr std::size_t Index(std::int16_t position) {
        FatalCheck(position >= kFirstPosition && position <= kLastPosition);
        return static_cast<std::size_t>(position - kFirstPosition);
    }

    std::array<CardNumber, kLastPosition> cards_{};
};

}  // namespace quindle
