// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "engine/time_seeded_random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace quindle {

namespace {

// SplitMix64's finaliser: neighbouring seeds start far apart.
constexpr std::uint64_t Mix(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

void TimeSeededRandom::Randomize(float seed) {
    generator_ = Pcg32(Mix(std::bit_cast<std::uint32_t>(seed)));
}

float TimeSeededRandom::Rnd() {
    return UnitFraction(generator_.Next());
}

float TimeSeededRandom::Timer() {
    using std::chrono::duration;
    using std::chrono::system_clock;
    const system_clock::time_point now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    const duration<double> fraction = now - system_clock::from_time_t(wholeSeconds);
    // The clock's day starts at midnight UTC; when the local time is unknown that must do.
    long secondsOfDay = static_cast<long>(wholeSeconds % 86400);
    if (const std::tm* local = std::localtime(&wholeSeconds)) {
        secondsOfDay = local->tm_hour * 3600L + local->tm_min * 60L + local->tm_sec;
    }
    return static_cast<float>(static_cast<double>(secondsOfDay) + fraction.count());
}

float TimeSeededRandom::UnitFraction(std::uint32_t bits) {
    constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
    return static_cast<float>(bits >> 8) * kTwoToMinus24;
}

}  // namespace quindle
