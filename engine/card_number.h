// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <cstdint>

namespace quindle {

// The index of a picture in the card image set. The 52 playing cards are 2..53, in suits of 13
// (spades, hearts, clubs, diamonds), each from ace to king.
using CardNumber = std::int16_t;

inline constexpr CardNumber kFirstPlayingCard = 2;
inline constexpr CardNumber kLastPlayingCard = 53;

}  // namespace quindle
