// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace quindle {

// What the X server and the window manager tell of a shown top-level window, read with the X
// tools xwininfo and xprop as any other client of the server would read it.
class X11Window {
public:
    explicit X11Window(const QWidget& window) : id_(QString::number(window.winId())) {}

    // The window with the window manager's frame, on the screen.
    QRect Frame() const;
    // The frame once the window manager has done with it: KWin maps a new window in a frame at
    // the top-left corner of the screen, and may state the frame only later, for some
    // milliseconds before it moves the frame to its place (with or without this program).
    QRect SettledFrame() const;
    // The window alone, on the screen.
    QRect Client() const;
    // The atoms of a property of type ATOM (_NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS).
    QStringList Atoms(const QString& property) const;
    // The pictures in _NET_WM_ICON as the window lists them, Format_ARGB32; none when it is
    // not set or does not hold whole pictures.
    QList<QImage> IconPictures() const;
    // The window that WM_TRANSIENT_FOR names, as a number; 0 when it is not set.
    unsigned long TransientFor() const;

    // The name of the running window manager, as it calls itself.
    static QString WindowManagerName();
    // Presses and releases a key on the keyboard of the X server (xdotool's key names).
    static void PressKey(const QString& key);

private:
    QString Property(const QString& property) const;
    // The frame, where the window manager states it.
    std::optional<QRect> StatedFrame() const;

    QString id_;
};

}  // namespace quindle
