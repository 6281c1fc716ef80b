// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>

#include "engine/card_number.h"
#include "engine/trick.h"
#include "tests/support/recording_view.h"

namespace quindle {

// A user at the table who remembers one card and answers by reading the table, clicking only
// what a window would let them click.
class SimulatedUser {
public:
    SimulatedUser(Trick& trick, const RecordingView& view) : trick_(trick), view_(view) {}

    // Remembers the card that slot 0..20 shows now.
    void Remember(std::int16_t slot);
    CardNumber RememberedCard() const { return card_; }

    // Clicks the button of the column that shows the remembered card, moved shift columns to the
    // right with wrap-around: shift 0 tells the truth, 1 and 2 lie. Precondition: shift is 0..2.
    // Throws std::logic_error when the table does not show the card or the button is disabled.
    void Answer(std::int16_t shift = 0);

private:
    Trick& trick_;
    const RecordingView& view_;
    CardNumber card_ = 0;
};

}  // namespace quindle
