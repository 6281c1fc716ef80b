// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// Keeps the offscreen platform's remarks on what it cannot do (raise a window, grab the
// keyboard) and QTest's on a pointer beyond a window out of the log: they come with nearly
// every action of a long run and say nothing about the program. Everything else is printed.
void DropPlatformNoise();

}  // namespace quindle
