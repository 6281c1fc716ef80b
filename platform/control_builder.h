// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QWidget>
#include <span>
#include <string_view>
#include <vector>

#include "base/fatal_check.h"
#include "platform/picture_box.h"
#include "platform/window_design.h"

namespace quindle {

// The controls of a window, built from its design and found by their design names.
class BuiltControls {
public:
    void Add(std::string_view name, QWidget* widget);

    // Precondition: a control of that name and kind exists; anything else is fatal.
    template <class Widget>
    Widget& Get(std::string_view name) const {
        auto* widget = dynamic_cast<Widget*>(Find(name));
        FatalCheck(widget != nullptr);
        return *widget;
    }

private:
    QWidget* Find(std::string_view name) const;

    std::vector<std::pair<std::string_view, QWidget*>> controls_;
};

// Gives client the window design's colours and font, then builds the controls into it (or into
// the frame that a control names as its container) and sets the keyboard order.
BuiltControls BuildControls(QWidget& client, const WindowDesign& window,
                            std::span<const ControlDesign> controls);

// Sets a widget's place and size from a design.
void PlaceControl(QWidget& widget, const ControlDesign& design);

PictureBox::Settings PictureBoxSettings(const ControlDesign& design);

}  // namespace quindle
