// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace quindle {

// A failed check means the program's own arithmetic went wrong; nothing can recover from that,
// so the program ends at once.
[[noreturn]] inline void FatalError() {
    std::abort();
}

constexpr void FatalCheck(bool condition) {
    if (!condition) [[unlikely]] {
        FatalError();
    }
}

// The sum of two 16-bit integers; an overflow is fatal.
constexpr std::int16_t CheckedSum(std::int16_t a, std::int16_t b) {
    const int sum = int{a} + int{b};
    if (sum < std::numeric_limits<std::int16_t>::min() ||
        sum > std::numeric_limits<std::int16_t>::max()) [[unlikely]] {
        FatalError();
    }
    return static_cast<std::int16_t>(sum);
}

}  // namespace quindle
