// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>

#include "base/fatal_check.h"

namespace quindle {

// A column of the table, by its number 1..3 from the left; None before the first answer.
enum class Column : std::int16_t { None = 0, One = 1, Two = 2, Three = 3 };

inline constexpr std::array<Column, 3> kColumns{Column::One, Column::Two, Column::Three};
inline constexpr std::int16_t kCardsPerColumn = 7;
inline constexpr std::int16_t kTableSize = 21;

// The position of the column's row-1 card. Precondition: column is One, Two or Three; None ends
// the program.
constexpr std::int16_t TopPosition(Column column) {
    switch (column) {
        case Column::One:
            return 2;
        case Column::Two:
            return 9;
        case Column::Three:
            return 16;
        case Column::None:
            break;
    }
    FatalError();
}

// The position of the column's row-4 card, where the trick drives the remembered card.
// Precondition: column is One, Two or Three.
constexpr std::int16_t MiddleRowPosition(Column column) {
    return CheckedSum(TopPosition(column), 3);
}

}  // namespace quindle
