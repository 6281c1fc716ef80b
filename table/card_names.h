// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>

#include "engine/card_number.h"

namespace quindle {

// What a screen reader says for a box that shows no card.
inline constexpr const char* kNoCardName = "No card";

// The name of playing card n, as a screen reader says it: "Ace of spades" .. "King of
// diamonds". Precondition: n is 2..53; anything else ends the program.
QString CardName(CardNumber n);

}  // namespace quindle
