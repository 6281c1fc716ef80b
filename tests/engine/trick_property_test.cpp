// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/prompts.h"
#include "tests/support/played_trick.h"

namespace quindle {
namespace {

constexpr std::uint32_t kTruthfulSeeds = 2000;
constexpr std::uint32_t kLyingSeeds = 1000;

// Answer i of a lie is moved shifts[i] columns away from the card's column.
constexpr std::array<std::array<std::int16_t, 3>, 6> kLies{{
    {1, 0, 0},
    {2, 0, 0},
    {0, 1, 0},
    {0, 2, 0},
    {0, 0, 1},
    {0, 0, 2},
}};

void ExpectRevealShown(const PlayedTrick& played) {
    EXPECT_EQ(played.prompt, kRevealPrompt);
    EXPECT_EQ(played.question, kNoQuestion);
    ASSERT_TRUE(played.revealed.has_value());
    EXPECT_GE(*played.revealed, kFirstPlayingCard);
    EXPECT_LE(*played.revealed, kLastPlayingCard);
}

// Whatever the deal and the shuffles, three true answers find the card, read off the table as
// the user sees it.
TEST(TrickProperty, TruthfulAnswersRevealEveryCardOfEveryDeal) {
    for (std::uint32_t seed = 0; seed < kTruthfulSeeds; ++seed) {
        const std::vector<float> values = TrickSequence(seed);
        for (std::int16_t slot = 0; slot < 21; ++slot) {
            const PlayedTrick played = PlayTrick(values, slot, {0, 0, 0});
            ExpectRevealShown(played);
            ASSERT_EQ(played.revealed, played.remembered) << "seed " << seed << ", slot " << slot;
        }
    }
}

// A lie goes unnoticed: the trick ends as always and shows a card. A lie at the second or third
// answer always shows another card; one at the first may still land the card in the middle row.
TEST(TrickProperty, ALieShowsNoMessageAndACardAllTheSame) {
    for (std::uint32_t seed = 0; seed < kLyingSeeds; ++seed) {
        const std::vector<float> values = TrickSequence(seed);
        for (std::int16_t slot = 0; slot < 21; ++slot) {
            const auto& lie = kLies[(seed + static_cast<std::uint32_t>(slot)) % kLies.size()];
            const PlayedTrick played = PlayTrick(values, slot, lie);
            ExpectRevealShown(played);
            if (lie[0] == 0) {
                ASSERT_NE(played.revealed, played.remembered)
                    << "seed " << seed << ", slot " << slot;
            }
        }
    }
}

}  // namespace
}  // namespace quindle
