// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/shared_palette.h"

#include <algorithm>
#include <vector>

namespace quindle {

QPalette SharedPalette(const QPalette& palette) {
    // The program shows a handful of colour schemes; a change of the system's colours adds one.
    static std::vector<QPalette> shared;
    auto found = std::find(shared.begin(), shared.end(), palette);
    if (found == shared.end()) {
        found = shared.insert(shared.end(), palette);
    }
    // A copy shares its original's data, and with it the key that the style's cache uses.
    QPalette copy = *found;
    copy.setCurrentColorGroup(palette.currentColorGroup());
    return copy;
}

}  // namespace quindle
