// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/card_slots.h"

#include <array>
#include <cstdint>

#include "table/card_images.h"
#include "table/card_names.h"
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

// A screen reader says where a card lies after its name, so the user can name the column.
void DescribePlace(PictureBox& box, std::int16_t slot) {
    box.setAccessibleDescription(
        QStringLiteral("Column %1, row %2").arg(slot / 7 + 1).arg(slot % 7 + 1));
}

}  // namespace

CardSlots::CardSlots(PictureBoxArray& cardSlots, PictureBox& revealBox)
    : slots_(cardSlots), revealBox_(revealBox) {
    DescribePlace(slots_[0], 0);
    revealBox_.setAccessibleDescription(QStringLiteral("The revealed card"));
    revealBox_.setAccessibleName(QString::fromLatin1(kNoCardName));
}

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
    // Raising a slot also marks what it uncovers for repainting, which the new picture does
    // anyway; when the slots lie in that order already, the pass leaves the stacking alone.
    const bool stacked = creation == Creation::SlotsExist && slots_.StackedInFront();
    for (std::int16_t slot = 0; slot < kSlotCount; ++slot) {
        if (slot > 0 && creation == Creation::CreateSlots) {
            DescribePlace(slots_.Load(slot), slot);
        }
        PictureBox& box = slots_[slot];
        // Each slot in front of all lower ones: a card covers the bottom of the card above.
        if (!stacked) {
            box.ZOrderFront();
        }
        const CardNumber card = arrangement[CheckedSum(slot, Arrangement::kFirstTablePosition)];
        box.SetPicture(RoundedCardPicture(card));
        box.setAccessibleName(CardName(card));
        box.setVisible(true);
        const SlotPlace& place = kSlotPlaces[static_cast<std::size_t>(slot)];
        box.MoveTwips(place.left, place.top);
        RoundCorners(box);
    }
}

void CardSlots::ShowReveal(CardNumber card) {
    revealBox_.SetPicture(RoundedCardPicture(card));
    revealBox_.setAccessibleName(CardName(card));
    RoundCorners(revealBox_);
}

void CardSlots::ClearReveal() {
    revealBox_.ClearPicture();
    revealBox_.setAccessibleName(QString::fromLatin1(kNoCardName));
}

}  // namespace quindle
