// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <optional>
#include <string_view>

#include "platform/design_colour.h"
#include "platform/fonts.h"

namespace quindle {

enum class ControlKind { PictureBox, Label, Button, Frame };
enum class TextAlignment { Left, Right, Centre };
enum class DragMode { Manual, Automatic };

// One control of a window design, placed in twips from the top-left corner of its container's
// client area. Unset colours and fonts come from the container, as in any form.
struct ControlDesign {
    std::string_view name;
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view caption = {};
    std::optional<FontDesign> font = {};
    std::optional<DesignColour> backColour = {};
    std::optional<DesignColour> foreColour = {};
    // Labels: the label takes the size of its text whenever the caption changes, keeping its
    // left and top.
    bool autoSize = false;
    TextAlignment alignment = TextAlignment::Left;
    // Buttons.
    bool enabled = true;
    bool isDefault = false;
    // Picture boxes.
    DragMode dragMode = DragMode::Manual;
    // The control that holds this one; empty for the window itself.
    std::string_view container = {};
    // Place in the keyboard order; controls that cannot take the focus are skipped.
    int tabIndex = 0;
};

// A window's own settings.
struct WindowDesign {
    std::string_view caption;
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    DesignColour backColour = DesignColour::Named(DesignColour::System::ButtonFace);
    DesignColour foreColour = DesignColour::Named(DesignColour::System::ButtonText);
    FontDesign font = kDefaultFormFont;
};

}  // namespace quindle
