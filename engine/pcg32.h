// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <bit>
#include <cstdint>

namespace quindle {

// M. E. O'Neill's permuted congruential generator PCG32: a 64-bit linear congruential state and
// the XSH-RR output permutation, 32 bits a step.
class Pcg32 {
public:
    // The increment of PCG's default stream.
    static constexpr std::uint64_t kDefaultIncrement = 1442695040888963407ULL;

    // Starts at the state as it is.
    constexpr explicit Pcg32(std::uint64_t state, std::uint64_t increment = kDefaultIncrement)
        : state_(state), increment_(increment) {}

    // Seeds as the reference implementation's pcg32_srandom_r does: the stream picks one of
    // 2^63 sequences, the initial state a place in it.
    static constexpr Pcg32 Seeded(std::uint64_t initialState, std::uint64_t stream) {
        Pcg32 generator(0, (stream << 1) | 1);
        generator.Next();
        generator.state_ += initialState;
        generator.Next();
        return generator;
    }

    constexpr std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * kMultiplier + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotation = static_cast<int>(old >> 59);
        return std::rotr(xorShifted, rotation);
    }

private:
    static constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

    std::uint64_t state_;
    std::uint64_t increment_;
};

}  // namespace quindle
