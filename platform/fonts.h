// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QFont>
#include <string_view>

namespace quindle {

// A font of a window design: face, size in points and weight.
struct FontDesign {
    std::string_view face;
    double points = 0;
    bool bold = false;
};

// The forms' default font, for a window whose design names none.
inline constexpr FontDesign kDefaultFormFont{"MS Sans Serif", 8.25, false};

// Makes the fonts that are built into the program available. Texts must measure the same on
// every machine, because every label and button has a fixed place; so the designs' faces map
// to a font of our own instead of whatever the system substitutes. Call once, after the
// application object exists and before any window is built.
void LoadBuiltInFonts();

// The font that a design's face, size and weight stand for. Sizes are set in pixels at
// 96 pixels to the inch, the unit that the window designs are laid out in, so that a text
// keeps its size relative to its control whatever the screen's dots per inch.
QFont DesignFont(const FontDesign& design);

}  // namespace quindle
