// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>

namespace quindle {

// Where the pointer can be while the About box is open: over the box, or off it.
enum class AboutPlace {
    Background,  // the box's own client area, outside the frame and the button
    Frame1,      // the frame, outside its labels
    Label1,
    Label2,
    Label3,
    Label6,
    Label8,
    Label9,
    Label10,
    cmdOK,
    Owner,    // over the window that owns the box, off the box
    Nowhere,  // off both windows
};

inline constexpr std::array kAboutPlaces{
    AboutPlace::Background, AboutPlace::Frame1, AboutPlace::Label1, AboutPlace::Label2,
    AboutPlace::Label3,     AboutPlace::Label6, AboutPlace::Label8, AboutPlace::Label9,
    AboutPlace::Label10,    AboutPlace::cmdOK,  AboutPlace::Owner,  AboutPlace::Nowhere};

// The place's name, which for a control is its design name.
const char* NameOf(AboutPlace place);

}  // namespace quindle
