// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "engine/arrangement.h"
#include "engine/card_number.h"
#include "platform/picture_box.h"
#include "platform/picture_box_array.h"

namespace quindle {

// The 21 card slots of the table and the reveal box: lays an arrangement's table positions out
// in three overlapping columns of seven, and shows or clears the revealed card.
class CardSlots {
public:
    static constexpr int kSlotCount = 21;

    // cardSlots holds element 0 from the window design; the first DealCards creates the others.
    CardSlots(PictureBoxArray& cardSlots, PictureBox& revealBox);

    // Slot s shows deck(s + 2). While slotsLoaded is false, slots 1..20 are created first, each
    // right before it is filled: that must happen once, at the first deal.
    void DealCards(const Arrangement& deck, bool slotsLoaded);
    void ShowDeck(const Arrangement& deck);
    void ShowDisplayDeck(const Arrangement& displayDeck);

    // Precondition: card is 2..53.
    void ShowReveal(CardNumber card);
    void ClearReveal();

private:
    enum class Creation { CreateSlots, SlotsExist };

    void SlotPass(const Arrangement& arrangement, Creation creation);

    PictureBoxArray& slots_;
    PictureBox& revealBox_;
};

}  // namespace quindle
