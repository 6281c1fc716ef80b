// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

namespace quindle {

// Around the construction of the application object, which connects to the window system.
// When no display can be reached, Qt ends the program with a fatal message of several lines
// and an abort (a core dump). Between these two calls the program instead says so in one line
// on standard error and ends with status 1; the messages of a start that succeeds are held
// back and then passed on to the message handler that was installed before.
void HoldWindowSystemStartMessages();
void PassOnWindowSystemStartMessages();

}  // namespace quindle
