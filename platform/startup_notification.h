// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QByteArray>

class QWidget;

namespace quindle {

// The launcher's side of a start from a desktop entry with StartupNotify=true (the
// freedesktop.org startup notification): the launcher passes an id in DESKTOP_STARTUP_ID and
// shows that the program is starting until the program says it has. Qt's X11 platform says so
// itself when the first window is shown ("remove: ID=..."), and takes the id out of the
// environment, but does not name the launch on the window (_NET_STARTUP_ID), by which the
// window manager ties the window to it: to the launch's workspace, and to its time when it
// decides whether the new window may take the focus.

// The launch's id. Read it before the application object exists; empty when there is none.
QByteArray LaunchStartupId();

// Names the launch on the top-level window, before it is first shown. Does nothing without an
// id or away from X11.
void TieWindowToLaunch(QWidget& window, const QByteArray& startupId);

}  // namespace quindle
