// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// Ends the program at once: every window disappears, so no further input reaches a handler,
// and the event loops return. Nothing is asked and nothing is saved.
void End();

}  // namespace quindle
