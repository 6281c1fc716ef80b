// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <string_view>

namespace quindle {

// The texts of the two prompt labels, exact to the blank: the prompt above, the question below.
inline constexpr std::string_view kPickPrompt = "  Pick a card and put it in your head.  ";
// The question the window starts with; the trick never sets it again.
inline constexpr std::string_view kFirstQuestion = " In which column is the card? ";
inline constexpr std::string_view kRememberPrompt = " Remember the card. ";
inline constexpr std::string_view kNowQuestion = " In which column is the card now?";
inline constexpr std::string_view kLastQuestion = " Last time: In which column is the card now?";
inline constexpr std::string_view kRevealPrompt = " This was your card! ";
inline constexpr std::string_view kNoQuestion = "";

}  // namespace quindle
