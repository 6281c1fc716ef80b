// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "engine/column.h"
#include "engine/table_view.h"
#include "engine/trick.h"

namespace quindle {

// Which button answers which column, for every test and tool that answers the trick: Command1
// deals, and Command2, Command3 and Command4 answer columns 1, 2 and 3.
struct ColumnButton {
    Button button;
    void (Trick::*click)();
};

// Precondition: column is One, Two or Three; None throws std::logic_error.
ColumnButton ButtonOf(Column column);
// The column that the button answers; None for Command1, which deals.
Column ColumnOf(Button button);

}  // namespace quindle
