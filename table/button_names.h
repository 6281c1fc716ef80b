// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <string_view>

#include "base/fatal_check.h"
#include "engine/table_view.h"

namespace quindle {

// The object name of a button in the main window's design, "Command1".."Command4": the window
// finds its buttons by it, and the tests print it. Standard library only, so that the engine's
// fakes can print it too.
constexpr std::string_view ButtonName(Button button) {
    switch (button) {
        case Button::Command1:
            return "Command1";
        case Button::Command2:
            return "Command2";
        case Button::Command3:
            return "Command3";
        case Button::Command4:
            return "Command4";
    }
    FatalError();
}

}  // namespace quindle
