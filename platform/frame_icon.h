// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QWidget>
#include <span>

#include "platform/run_length_icon.h"

namespace quindle {

// The icon that the window system shows in a top-level window's frame, its taskbar entry and
// its task switcher. Precondition of both: window is a top-level widget with its native window
// (QWidget::create()) that is not shown yet.

// Gives window's frame the icon of the pictures. On X11 the pictures' runs are decoded straight
// into the window's icon property, which holds pixels as they do: Qt would make a pixmap of
// each, convert it twice and copy it twice, the largest part of the start-up's own work.
// Pictures that one request to the X server cannot carry are left out, the largest first. Elsewhere
// the window gets them as its window icon. Precondition: pictures is not empty and is ordered by
// size, smallest first.
void ShowFrameIcon(QWidget& window, std::span<const RunLengthPicture> pictures);

// Leaves window's frame without an icon on X11, where a window manager may show its owner's or
// the program's in place of none (KWin does). Precondition: window has no icon of its own.
void ShowNoFrameIcon(QWidget& window);

}  // namespace quindle
