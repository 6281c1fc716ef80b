// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace quindle {

// A person at the screen: the mouse and the keyboard, delivered through the window system as
// a real desktop delivers them, so that modality, popups and the implicit mouse grab act as
// they do for a user. It also plays the window manager's one part that the offscreen platform
// lacks: when no window has the focus, the topmost one gets it.
class WindowUser {
public:
    // Moves the pointer to a point of the screen. The window under it sees the movement; while
    // the button is held, the window on which it went down does.
    void MoveTo(QPoint global);
    // The left button, where the pointer is.
    void Press();
    void Release();
    void ClickAt(QPoint global);
    bool ButtonHeld() const { return pressWindow_ != nullptr; }
    QPoint Pointer() const { return pointer_; }

    // A key pressed and released, for the window that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The close button of a window's title bar.
    static void CloseWindow(QWidget& window);

    // Lets the program handle what is pending, then gives the focus to the topmost window if no
    // shown window has it, as the window manager does when a popup or a dialog closes.
    static void Settle();

private:
    // The window that the window system delivers a mouse event at the pointer to, or none.
    QWindow* MouseTarget() const;
    // The window of the program that lies at a point of the screen, popups aside, or none.
    static QWindow* WindowAt(QPoint global);

    QPoint pointer_;
    QPointer<QWindow> pressWindow_;
};

}  // namespace quindle
