// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/simulated_user.h"

#include <stdexcept>

namespace quindle {

void SimulatedUser::Remember(std::int16_t slot) {
    card_ = view_.Slot(slot);
}

void SimulatedUser::Answer(std::int16_t shift) {
    const Column shown = view_.ColumnShowing(card_);
    if (shown == Column::None) {
        throw std::logic_error("the table does not show the remembered card");
    }
    const int answer = (static_cast<int>(shown) - 1 + shift) % 3 + 1;
    const Button button = static_cast<Button>(static_cast<int>(Button::Command2) + answer - 1);
    if (!view_.Enabled(button)) {
        throw std::logic_error("the button of the answer is disabled");
    }
    switch (button) {
        case Button::Command2:
            trick_.Command2_Click();
            break;
        case Button::Command3:
            trick_.Command3_Click();
            break;
        case Button::Command4:
            trick_.Command4_Click();
            break;
        case Button::Command1:
            throw std::logic_error("Deal is no answer");
    }
}

}  // namespace quindle
