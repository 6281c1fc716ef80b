// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/table_view.h"

namespace quindle {

// Where a trick stands, and what the window shows there.
enum class TrickStage { Dealt, AnsweredOnce, AnsweredTwice, Revealed };

// Which of the two arrangements the table shows.
enum class TableShows { Deck, DisplayDeck };

struct TrickState {
    TrickStage stage = TrickStage::Dealt;
    // Only the run's first trick asks its first question.
    bool firstTrick = true;

    std::int16_t PickCount() const { return static_cast<std::int16_t>(stage); }
    std::string_view Prompt() const;
    std::string_view Question() const;
    bool Enabled(Button button) const;
    TableShows Table() const;
    bool RevealShown() const { return stage == TrickStage::Revealed; }

    // The state after a click on the button, which must be enabled.
    TrickState After(Button button) const;
};

}  // namespace quindle
