// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QRect>
#include <QWidget>

namespace quindle {

// What the window manager does to a top-level window, told as the window is first shown so that
// it appears where and as it should from its first frame on. Where there is no window manager
// that listens (Qt's offscreen platform, a bare X server, Wayland, where the compositor places
// windows), the window is placed and shown as Qt does it.

enum class TaskbarEntry { Shown, None };

// Shows window with its frame, as the window manager puts it, centred on target and inside
// available (see CentredFrameTopLeft), and with or without a taskbar and pager entry. On X11
// the window manager itself centres the frame that it knows (the window's gravity): the program
// needs to know neither the frame's widths nor whether the window manager would tell them.
// Precondition: window is a top-level widget that is not shown and has its native window
// (QWidget::create(); winId() would make native windows of its owner's children too).
void ShowFrameCentred(QWidget& window, const QRect& target, const QRect& available,
                      TaskbarEntry entry);

// The shown window with the frame around it, as far as the window system's word on the frame
// can be trusted (see CheckedFrameMargins); the window alone where it cannot.
// Precondition: window is a top-level widget.
QRect FrameGeometry(const QWidget& window);

// Call from window's event(): a fixed-size window that the window system maximises all the same
// (Qt's own title bar on Wayland offers it to every window) goes back to its normal state and
// its own size, so that the title bar goes on showing a maximise and not a restore.
void StayUnmaximised(QWidget& window, const QEvent& event);

}  // namespace quindle
