// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>
#include <string>

namespace quindle {

// What one run of the monkey did, and the first thing that went wrong, if any.
struct MonkeyReport {
    std::uint64_t actions = 0;
    int tricksRevealed = 0;
    // Tricks answered truthfully three times, each of which revealed the remembered card.
    int truthfulReveals = 0;
    int aboutOpenings = 0;
    int linkClicks = 0;
    // Empty when every check held; otherwise the seed, the action's number and what broke.
    std::string failure;
};

// Starts the whole program on the offscreen platform and plays with it: a stream of user
// actions drawn from the seed, through the window system, with the mouse and the keyboard on
// the buttons (enabled or not), the cards, the reveal box, the bare table, beyond the window,
// the menus and the About box. After every action it checks the window against the trick's
// state tables, and every trick answered truthfully against the card it reveals. Actions that
// end the program are left out. The program's random sequence is drawn from the seed too, so a
// run repeats exactly. Precondition: a QApplication exists, on the offscreen platform, with no
// other window open.
MonkeyReport RunMonkey(std::uint32_t seed, std::uint64_t actions);

}  // namespace quindle
