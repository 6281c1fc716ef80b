// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_slots.h"

#include <array>
#include <cstdint>

#include "table/card_images.h"
#include "table/round_corners.h"

namespace quindle {
namespace {

struct SlotPlace {
    std::int16_t left;  // twips
    std::int16_t top;
};

// Columns and rows are 1300 twips apart, so each card covers the lowest 140 twips of the card
// above it. Worked out at compile time, where an overflow would not compile.
constexpr std::array<SlotPlace, CardSlots::kSlotCount> kSlotPlaces = [] {
    std::array<SlotPlace, CardSlots::kSlotCount> places{};
    for (std::int16_t slot = 0; slot < CardSlots::kSlotCount; ++slot) {
        places[static_cast<std::size_t>(slot)] = {
            .left = static_cast<std::int16_t>(slot / 7 * 1300 + 120),
            .top = static_cast<std::int16_t>(slot % 7 * 1300 + 120)};
    }
    return places;
}();
static_assert(kSlotPlaces[20].left == 2720 && kSlotPlaces[20].top == 7920);

}  // namespace

CardSlots::CardSlots(PictureBoxArray& cardSlots, PictureBox& revealBox)
    : slots_(cardSlots), revealBox_(revealBox) {}

void CardSlots::DealCards(const Arrangement& deck, bool slotsLoaded) {
    SlotPass(deck, slotsLoaded ? Creation::SlotsExist : Creation::CreateSlots);
}

void CardSlots::ShowDeck(const Arrangement& deck) {
    SlotPass(deck, Creation::SlotsExist);
}

void CardSlots::ShowDisplayDeck(const Arrangement& displayDeck) {
    SlotPass(displayDeck, Creation::SlotsExist);
}

void CardSlots::SlotPass(const Arrangement& arrangement, Creation creation) {
    for (std::int16_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot > 0 && creation == Creation::CreateSlots) {
            slots_.Load(slot);
        }
        PictureBox& box = slots_[slot];
        // Each slot in front of all lower ones: a card covers the bottom of the card above.
        box.ZOrderFront();
        box.SetPicture(
            CardPicture(arrangement[CheckedSum(slot, Arrangement::kFirstTablePosition)]));
        box.setVisible(true);
        const SlotPlace& place = kSlotPlaces[static_cast<std::size_t>(slot)];
        box.MoveTwips(place.left, place.top);
        RoundCorners(box);
    }
}

void CardSlots::ShowReveal(CardNumber card) {
    revealBox_.SetPicture(CardPicture(card));
    RoundCorners(revealBox_);
}

void CardSlots::ClearReveal() {
    revealBox_.ClearPicture();
}

}  // namespace quindle
