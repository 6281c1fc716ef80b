// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <string_view>

#include "engine/arrangement.h"
#include "engine/card_number.h"

namespace quindle {

// The four push buttons of the table, by their design names: Command1 deals, Command2..4
// answer columns 1..3 (Trick's handlers of the same names say so).
enum class Button { Command1, Command2, Command3, Command4 };

// What the trick needs of the window that shows it. Every operation is synchronous: when it
// returns, its effect is complete.
class TableView {
public:
    virtual ~TableView() = default;

    // Shows the table window without waiting for it, loading it first if it is not loaded yet.
    virtual void ShowTable() = 0;
    // Slot s shows card deck(s + 2); while slotsLoaded is false, slots 1..20 are created first,
    // each right before it is filled.
    virtual void DealCards(const Arrangement& deck, bool slotsLoaded) = 0;
    // Slot s shows card deck(s + 2).
    virtual void ShowDeck(const Arrangement& deck) = 0;
    // Slot s shows card displayDeck(s + 2).
    virtual void ShowDisplayDeck(const Arrangement& displayDeck) = 0;
    virtual void SetPrompt(std::string_view text) = 0;
    virtual void SetQuestion(std::string_view text) = 0;
    // The reveal box shows the card, with rounded corners. Precondition: card is 2..53.
    virtual void ShowReveal(CardNumber card) = 0;
    // The reveal box shows no card.
    virtual void ClearReveal() = 0;
    // A disabled button raises no click, by any means.
    virtual void SetButtonEnabled(Button button, bool enabled) = 0;
};

}  // namespace quindle
