// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/simulated_user.h"

#include <stdexcept>

#include "tests/support/column_buttons.h"

namespace quindle {

void SimulatedUser::Remember(std::int16_t slot) {
    card_ = view_.Slot(slot);
}

void SimulatedUser::Answer(std::int16_t shift) {
    const Column shown = view_.ColumnShowing(card_);
    if (shown == Column::None) {
        throw std::logic_error("the table does not show the remembered card");
    }
    const auto answer = static_cast<Column>((static_cast<int>(shown) - 1 + shift) % 3 + 1);
    const ColumnButton target = ButtonOf(answer);
    if (!view_.Enabled(target.button)) {
        throw std::logic_error("the button of the answer is disabled");
    }
    (trick_.*target.click)();
}

}  // namespace quindle
