// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/shuffles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/column.h"
#include "engine/time_seeded_random.h"
#include "tests/support/scripted_random.h"

namespace quindle {
namespace {

std::vector<CardNumber> Cards(const Arrangement& arrangement, std::int16_t first,
                              std::int16_t last) {
    std::vector<CardNumber> cards;
    for (std::int16_t p = first; p <= last; ++p) {
        cards.push_back(arrangement[p]);
    }
    return cards;
}

std::vector<CardNumber> Sorted(std::vector<CardNumber> cards) {
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Position p holds 100 + p, so that every move shows, position 1 and the undealt ones included.
Arrangement Marked() {
    Arrangement arrangement;
    for (std::int16_t p = 1; p <= Arrangement::kLastPosition; ++p) {
        arrangement[p] = static_cast<CardNumber>(100 + p);
    }
    return arrangement;
}

// A swap pass with a constant draw of its first or its last position moves the last value
// first and every other value one position later.
struct ConstantCase {
    const char* name;
    float value;
};

void PrintTo(const ConstantCase& c, std::ostream* out) {
    *out << c.name;
}

class ConstantSequence : public testing::TestWithParam<ConstantCase> {
protected:
    ScriptedRandom random;
};

TEST_P(ConstantSequence, ShuffleDeckPutsTheLastCardFirst) {
    random.AppendRepeated(GetParam().value, 52);
    Arrangement deck;
    ShuffleDeck(deck, random);
    EXPECT_EQ(deck[1], 0);
    EXPECT_EQ(deck[2], 53);
    for (std::int16_t p = 3; p <= 53; ++p) {
        EXPECT_EQ(deck[p], p - 1) << "position " << p;
    }
    EXPECT_EQ(random.Remaining(), 0U);
}

TEST_P(ConstantSequence, ShuffleColumnsMovesEachBottomCardToTheTop) {
    random.AppendRepeated(GetParam().value, 21);
    Arrangement arrangement = Marked();
    ShuffleColumns(arrangement, random);
    Arrangement expected = Marked();
    for (const Column column : kColumns) {
        const std::int16_t top = TopPosition(column);
        expected[top] = static_cast<CardNumber>(100 + top + 6);
        for (std::int16_t row = 1; row < kCardsPerColumn; ++row) {
            expected[static_cast<std::int16_t>(top + row)] =
                static_cast<CardNumber>(100 + top + row - 1);
        }
    }
    EXPECT_EQ(arrangement, expected);
    EXPECT_EQ(random.Remaining(), 0U);
}

TEST_P(ConstantSequence, ShuffleTableMovesTheLastTableCardFirst) {
    random.AppendRepeated(GetParam().value, 21);
    Arrangement deck = Marked();
    ShuffleTable(deck, random);
    Arrangement expected = Marked();
    expected[2] = 122;
    for (std::int16_t p = 3; p <= 22; ++p) {
        expected[p] = static_cast<CardNumber>(100 + p - 1);
    }
    EXPECT_EQ(deck, expected);
    EXPECT_EQ(random.Remaining(), 0U);
}

INSTANTIATE_TEST_SUITE_P(ZeroAndLargestBelowOne, ConstantSequence,
                         testing::Values(ConstantCase{"Zero", 0.0f},
                                         ConstantCase{"LargestBelowOne",
                                                      std::nextafter(1.0f, 0.0f)}));

// Each step draws over the whole range, before its exchange: with draws 4, 2, 3 the cards a b c
// at 2..4 go to c b a, then b c a, then b a c. Drawing from i..last only would give another order.
TEST(SwapPass, DrawsEachStepOverTheWholeRange) {
    ScriptedRandom random;
    random.Append(std::vector<float>{0.9f, 0.0f, 0.5f});
    Arrangement arrangement;
    arrangement[2] = 10;
    arrangement[3] = 11;
    arrangement[4] = 12;
    SwapPass(arrangement, 2, 3, random);
    EXPECT_EQ(Cards(arrangement, 2, 4), (std::vector<CardNumber>{11, 10, 12}));
}

// The invariants under uniform random sequences of the real generator.
class SeededShuffles : public testing::TestWithParam<float> {
protected:
    void SetUp() override { random.Randomize(GetParam()); }
    TimeSeededRandom random;
};

TEST_P(SeededShuffles, ShuffleDeckIsAPermutationOfThePack) {
    Arrangement deck = Marked();
    ShuffleDeck(deck, random);
    std::vector<CardNumber> pack;
    for (CardNumber card = kFirstPlayingCard; card <= kLastPlayingCard; ++card) {
        pack.push_back(card);
    }
    EXPECT_EQ(Sorted(Cards(deck, 2, 53)), pack);
    EXPECT_EQ(deck[1], 101);
}

TEST_P(SeededShuffles, ShuffleColumnsKeepsEveryCardInItsColumn) {
    const Arrangement before = Marked();
    Arrangement after = before;
    ShuffleColumns(after, random);
    for (const Column column : kColumns) {
        const std::int16_t top = TopPosition(column);
        const std::int16_t bottom = static_cast<std::int16_t>(top + kCardsPerColumn - 1);
        EXPECT_EQ(Sorted(Cards(after, top, bottom)), Cards(before, top, bottom));
    }
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(Cards(after, 23, 53), Cards(before, 23, 53));
}

TEST_P(SeededShuffles, ShuffleTableKeepsTheSameCardsOnTheTable) {
    const Arrangement before = Marked();
    Arrangement after = before;
    ShuffleTable(after, random);
    EXPECT_EQ(Sorted(Cards(after, 2, 22)), Cards(before, 2, 22));
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(Cards(after, 23, 53), Cards(before, 23, 53));
}

INSTANTIATE_TEST_SUITE_P(ManySeeds, SeededShuffles,
                         testing::Values(0.0f, 1.5f, 3600.25f, 43200.0f, 86399.5f));

TEST(CopyToDisplayDeck, CopiesThePackAndLeavesPositionOne) {
    const Arrangement deck = Marked();
    Arrangement displayDeck;
    displayDeck[1] = 7;
    CopyToDisplayDeck(deck, displayDeck);
    EXPECT_EQ(displayDeck[1], 7);
    EXPECT_EQ(Cards(displayDeck, 2, 53), Cards(deck, 2, 53));
}

}  // namespace
}  // namespace quindle
