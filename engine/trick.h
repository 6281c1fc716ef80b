// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>

#include "engine/arrangement.h"
#include "engine/card_number.h"
#include "engine/column.h"
#include "engine/random_functions.h"
#include "engine/table_view.h"

namespace quindle {

// The trick from start-up to the reveal: the pack, the answers and what the table shows. The
// view and the random functions must outlive the trick.
class Trick {
public:
    Trick(TableView& view, RandomFunctions& random);

    // Start-up: seeds the random sequence from the clock, shows the table and deals the first
    // trick. Runs once, before any other operation.
    void Main();
    // The Deal button: a new trick from a freshly shuffled pack.
    void Command1_Click();
    // The buttons "Column 1", "Column 2" and "Column 3": the user's answer.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // One answer: gathers the columns with the chosen one in the middle, deals them out again row
    // by row, and at the third answer reveals the card. Precondition: ChosenColumn is not None.
    void PickColumn();

    const Arrangement& Deck() const { return deck_; }
    const Arrangement& DisplayDeck() const { return displayDeck_; }
    // Answers given in the current trick, 0..3.
    std::int16_t PickCount() const { return pickCount_; }
    Column ChosenColumn() const { return chosenColumn_; }
    // The row-4 cards of columns 1, 2, 3 right after the second answer's redeal.
    const std::array<CardNumber, 3>& MiddleCard() const { return middleCard_; }
    CardNumber RevealedCard() const { return revealedCard_; }
    // Whether the view has created its card slots already.
    bool SlotsLoaded() const { return slotsLoaded_; }

private:
    void GatherAndRedeal();
    CardNumber& MiddleCardOf(Column column);

    TableView& view_;
    RandomFunctions& random_;

    Arrangement deck_;
    Arrangement displayDeck_;
    std::int16_t pickCount_ = 0;
    Column chosenColumn_ = Column::None;
    std::array<CardNumber, 3> middleCard_{};
    CardNumber revealedCard_ = 0;
    bool slotsLoaded_ = false;
};

}  // namespace quindle
