// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/time_seeded_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/draw.h"
#include "tests/support/seeded_sequence.h"

namespace quindle {
namespace {

TEST(TimeSeededRandom, UnitFractionKeepsTheTop24Bits) {
    EXPECT_EQ(TimeSeededRandom::UnitFraction(0), 0.0f);
    EXPECT_EQ(TimeSeededRandom::UnitFraction(0xFFU), 0.0f);
    EXPECT_EQ(TimeSeededRandom::UnitFraction(0x100U), std::ldexp(1.0f, -24));
    // All ones: a 32-bit division would round this up to 1.
    EXPECT_EQ(TimeSeededRandom::UnitFraction(0xFFFFFFFFU), 1.0f - std::ldexp(1.0f, -24));
}

TEST(TimeSeededRandom, NeverYieldsOneOrANegativeValue) {
    TimeSeededRandom random;
    random.Randomize(12.5f);
    for (int i = 0; i < 1'000'000; ++i) {
        const float r = random.Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(TimeSeededRandom, TheSameSeedRepeatsTheSequenceAndEveryBitOfItCounts) {
    const float seed = 45296.25f;
    EXPECT_EQ(SeededSequence(seed, 20), SeededSequence(seed, 20));
    EXPECT_NE(SeededSequence(seed, 20), SeededSequence(std::nextafter(seed, 0.0f), 20));
    EXPECT_NE(SeededSequence(0.0f, 20), SeededSequence(-0.0f, 20));
}

TEST(TimeSeededRandom, TimerIsTheTimeOfDayInSeconds) {
    const float now = TimeSeededRandom().Timer();
    EXPECT_GE(now, 0.0f);
    // A leap second may make the day one second longer.
    EXPECT_LT(now, 86401.0f);
}

// Draws of each range of the trick fall evenly into its positions. The chi-square bound lies
// far out in the tail (for 51 degrees of freedom about 1e-11), so only a real bias exceeds it.
struct SpreadCase {
    const char* name;
    float seed;
    std::int16_t count;
};

void PrintTo(const SpreadCase& c, std::ostream* out) {
    *out << c.name;
}

class TimeSeededRandomSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(TimeSeededRandomSpread, ChiSquareStaysWithinALooseBound) {
    const auto [name, seed, count] = GetParam();
    constexpr int kDrawsPerPosition = 2000;
    TimeSeededRandom random;
    random.Randomize(seed);
    std::vector<int> hits(static_cast<std::size_t>(count));
    for (int i = 0; i < kDrawsPerPosition * count; ++i) {
        ++hits.at(static_cast<std::size_t>(Draw(random.Rnd(), count, 0)));
    }
    double chiSquare = 0.0;
    for (const int observed : hits) {
        const double deviation = observed - kDrawsPerPosition;
        chiSquare += deviation * deviation / kDrawsPerPosition;
    }
    const double degrees = count - 1;
    EXPECT_LT(chiSquare, degrees + 10.0 * std::sqrt(2.0 * degrees));
}

INSTANTIATE_TEST_SUITE_P(EveryRange, TimeSeededRandomSpread,
                         testing::Values(SpreadCase{"PackAtMidnight", 0.0f, 52},
                                         SpreadCase{"PackInTheMorning", 31415.9f, 52},
                                         SpreadCase{"PackLateAtNight", 86399.5f, 52},
                                         SpreadCase{"Table", 60.0f, 21},
                                         SpreadCase{"Column", 7.75f, 7}));

}  // namespace
}  // namespace quindle
