// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/trick_state.h"

#include "engine/prompts.h"

namespace quindle {

std::string_view TrickState::Prompt() const {
    switch (stage) {
        case TrickStage::Dealt:
            return kPickPrompt;
        case TrickStage::AnsweredOnce:
        case TrickStage::AnsweredTwice:
            return kRememberPrompt;
        case TrickStage::Revealed:
            return kRevealPrompt;
    }
    return {};
}

std::string_view TrickState::Question() const {
    switch (stage) {
        case TrickStage::Dealt:
            return firstTrick ? kFirstQuestion : kNoQuestion;
        case TrickStage::AnsweredOnce:
            return kNowQuestion;
        case TrickStage::AnsweredTwice:
            return kLastQuestion;
        case TrickStage::Revealed:
            return kNoQuestion;
    }
    return {};
}

bool TrickState::Enabled(Button button) const {
    return (button == Button::Command1) == (stage == TrickStage::Revealed);
}

TableShows TrickState::Table() const {
    return stage == TrickStage::AnsweredOnce ? TableShows::DisplayDeck : TableShows::Deck;
}

TrickState TrickState::After(Button button) const {
    if (button == Button::Command1) {
        return {.stage = TrickStage::Dealt, .firstTrick = false};
    }
    return {.stage = static_cast<TrickStage>(PickCount() + 1), .firstTrick = firstTrick};
}

}  // namespace quindle
