// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <string_view>

#include "base/fatal_check.h"
#include "platform/picture_box.h"
#include "platform/window_design.h"

namespace quindle {

// Gives client the window design's colours and font, then builds the controls into it (or into
// the frame that a control names as its container) and sets the keyboard order. Each control
// carries its design name as its object name.
void BuildControls(QWidget& client, const WindowDesign& window,
                   std::span<const ControlDesign> controls);

// The control of client that carries the design name. Precondition: a control of that name and
// kind exists; anything else is fatal.
template <class Widget>
Widget& FindControl(const QWidget& client, std::string_view name) {
    auto* widget = client.findChild<Widget*>(QString::fromUtf8(name.data(), std::ssize(name)));
    FatalCheck(widget != nullptr);
    return *widget;
}

// Sets a widget's place and size from a design.
void PlaceControl(QWidget& widget, const ControlDesign& design);

PictureBox::Settings PictureBoxSettings(const ControlDesign& design);

}  // namespace quindle
