// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/trick.h"

#include "base/fatal_check.h"
#include "engine/prompts.h"
#include "engine/shuffles.h"

namespace quindle {
namespace {

// The order in which the columns are gathered: the chosen one in the middle, the other two in
// their order from left to right around it. Precondition: chosen is not None.
std::array<Column, 3> GatherOrder(Column chosen) {
    switch (chosen) {
        case Column::One:
            return {Column::Two, Column::One, Column::Three};
        case Column::Two:
            return {Column::One, Column::Two, Column::Three};
        case Column::Three:
            return {Column::One, Column::Three, Column::Two};
        case Column::None:
            break;
    }
    FatalError();
}

}  // namespace

Trick::Trick(TableView& view, RandomFunctions& random) : view_(view), random_(random) {}

void Trick::Main() {
    random_.Randomize(random_.Timer());
    view_.ShowTable();
    slotsLoaded_ = false;
    ShuffleDeck(deck_, random_);
    view_.DealCards(deck_, slotsLoaded_);
}

void Trick::Command1_Click() {
    view_.SetButtonEnabled(Button::Command2, true);
    view_.SetButtonEnabled(Button::Command3, true);
    view_.SetButtonEnabled(Button::Command4, true);
    pickCount_ = 0;
    slotsLoaded_ = true;
    ShuffleDeck(deck_, random_);
    view_.DealCards(deck_, slotsLoaded_);
    view_.SetPrompt(kPickPrompt);
    view_.ClearReveal();
    view_.SetButtonEnabled(Button::Command1, false);
}

void Trick::Command2_Click() {
    chosenColumn_ = Column::One;
    PickColumn();
}

void Trick::Command3_Click() {
    chosenColumn_ = Column::Two;
    PickColumn();
}

void Trick::Command4_Click() {
    chosenColumn_ = Column::Three;
    PickColumn();
}

void Trick::PickColumn() {
    pickCount_ = CheckedSum(pickCount_, 1);
    GatherAndRedeal();
    // Two passes over the answer count, one on each side of ShowDeck: the prompts, the middle
    // cards and the shuffles come before the table shows the deck, the disguise and the reveal
    // after it. Merging a pass of 1 or 3 with its twin would change the order of the view calls,
    // which the trick-flow tests hold.
    if (pickCount_ == 1) {
        view_.SetPrompt(kRememberPrompt);
        view_.SetQuestion(kNowQuestion);
    }
    if (pickCount_ == 2) {
        view_.SetPrompt(kRememberPrompt);
        view_.SetQuestion(kLastQuestion);
        // Taken before the shuffle moves them: after two answers the card is one of these.
        for (const Column column : kColumns) {
            MiddleCardOf(column) = deck_[MiddleRowPosition(column)];
        }
        ShuffleColumns(deck_, random_);
    }
    if (pickCount_ == 3) {
        revealedCard_ = MiddleCardOf(chosenColumn_);
        ShuffleTable(deck_, random_);
    }
    view_.ShowDeck(deck_);
    // The second pass: what the table shows after the deck (see above; keep it apart).
    if (pickCount_ == 1) {
        // The user sees each column's rows disguised; the deck keeps the rows the trick relies on.
        CopyToDisplayDeck(deck_, displayDeck_);
        ShuffleColumns(displayDeck_, random_);
        view_.ShowDisplayDeck(displayDeck_);
    }
    if (pickCount_ == 3) {
        view_.SetPrompt(kRevealPrompt);
        view_.SetQuestion(kNoQuestion);
        view_.ShowReveal(revealedCard_);
        view_.SetButtonEnabled(Button::Command2, false);
        view_.SetButtonEnabled(Button::Command3, false);
        view_.SetButtonEnabled(Button::Command4, false);
        view_.SetButtonEnabled(Button::Command1, true);
    }
}

// Gathers the three columns into a packet, the chosen one in the middle, and deals the packet
// out again row by row, left to right. The undealt cards stay where they are.
void Trick::GatherAndRedeal() {
    Arrangement packet;
    std::int16_t k = 1;
    for (const Column column : GatherOrder(chosenColumn_)) {
        const std::int16_t top = TopPosition(column);
        for (std::int16_t row = 0; row < kCardsPerColumn; row = CheckedSum(row, 1)) {
            packet[k] = deck_[CheckedSum(top, row)];
            k = CheckedSum(k, 1);
        }
    }
    // Dealing row by row visits positions 2, 9, 16, 3, 10, 17, ..., 8, 15, 22.
    std::int16_t position = Arrangement::kFirstTablePosition;
    for (k = 1; k <= kTableSize; k = CheckedSum(k, 1)) {
        deck_[position] = packet[k];
        position = CheckedSum(position, k % 3 == 0 ? -13 : kCardsPerColumn);
    }
}

CardNumber& Trick::MiddleCardOf(Column column) {
    const auto number = static_cast<std::int16_t>(column);
    FatalCheck(number >= 1 && number <= 3);
    return middleCard_[static_cast<std::size_t>(number - 1)];
}

}  // namespace quindle
