// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/column_buttons.h"

#include <stdexcept>

namespace quindle {

ColumnButton ButtonOf(Column column) {
    switch (column) {
        case Column::One:
            return {Button::Command2, &Trick::Command2_Click};
        case Column::Two:
            return {Button::Command3, &Trick::Command3_Click};
        case Column::Three:
            return {Button::Command4, &Trick::Command4_Click};
        case Column::None:
            break;
    }
    throw std::logic_error("no column to answer");
}

Column ColumnOf(Button button) {
    for (const Column column : kColumns) {
        if (ButtonOf(column).button == button) {
            return column;
        }
    }
    return Column::None;
}

}  // namespace quindle
