// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/design_colour.h"

namespace quindle {

QColor DesignColour::Resolve(const QPalette& palette) const {
    if (!isSystem_) {
        return QColor(red_, green_, blue_);
    }
    switch (system_) {
        case System::WindowText:
            return palette.color(QPalette::Active, QPalette::WindowText);
        case System::ButtonFace:
            return palette.color(QPalette::Active, QPalette::Button);
        case System::ButtonText:
            return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    return {};
}

}  // namespace quindle
