// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <functional>

namespace quindle {

struct ScriptedRun {
    int tricks = 0;
    // Spread evenly over the tricks. Each opening points at both links, clicks both and closes
    // the box by "OK", Enter or the close button in turn.
    int aboutOpenings = 0;
    // Called after each trick with the number of tricks played so far.
    std::function<void(int)> afterTrick = {};
};

// Starts the whole program on the offscreen platform and plays it through the window system:
// each trick answered with the mouse and dealt anew with the Deal button. The links go to the
// desktop's opener, with every URL handed to a recorder. Returns whether every trick revealed
// the card its answers led to and every link click opened one URL.
// Precondition: a QApplication exists, on the offscreen platform, with no other window open.
bool PlayScriptedRun(const ScriptedRun& run);

}  // namespace quindle
