// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/window_user.h"

#include <QApplication>
#include <QTest>

namespace quindle {
namespace {

QWindow* HandleOf(QWidget* widget) {
    return widget != nullptr && widget->isVisible() ? widget->windowHandle() : nullptr;
}

// QTest takes the local point (0, 0) for "the window's centre".
QPoint LocalPoint(const QWindow& window, QPoint global) {
    const QPoint local = window.mapFromGlobal(global);
    return local.isNull() ? QPoint(0, 1) : local;
}

}  // namespace

QWindow* WindowUser::MouseTarget() const {
    if (pressWindow_ != nullptr) {
        return pressWindow_;
    }
    // An open popup takes every mouse event, inside it or not.
    if (QWindow* popup = HandleOf(QApplication::activePopupWidget())) {
        return popup;
    }
    return WindowAt(pointer_);
}

QWindow* WindowUser::WindowAt(QPoint global) {
    if (QWindow* modal = HandleOf(QApplication::activeModalWidget());
        modal != nullptr && modal->geometry().contains(global)) {
        return modal;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (QWindow* window = HandleOf(widget); window != nullptr &&
                                                widget->windowType() != Qt::Popup &&
                                                window->geometry().contains(global)) {
            return window;
        }
    }
    return nullptr;
}

void WindowUser::MoveTo(QPoint global) {
    pointer_ = global;
    if (QWindow* window = MouseTarget()) {
        QTest::mouseMove(window, LocalPoint(*window, global));
    }
}

void WindowUser::Press() {
    if (pressWindow_ != nullptr) {
        return;
    }
    QWindow* window = MouseTarget();
    if (window == nullptr) {
        return;
    }
    pressWindow_ = window;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, LocalPoint(*window, pointer_));
    if (!window->isVisible()) {
        // A press outside a popup closes it, and the toolkit hands the press on to the window
        // under the pointer, which then receives the release.
        pressWindow_ = WindowAt(pointer_);
    }
}

void WindowUser::Release() {
    QWindow* window = pressWindow_;
    pressWindow_ = nullptr;
    if (window != nullptr) {
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, LocalPoint(*window, pointer_));
    }
}

void WindowUser::ClickAt(QPoint global) {
    MoveTo(global);
    Press();
    Release();
}

void WindowUser::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* window = QGuiApplication::focusWindow()) {
        QTest::keyClick(window, key, modifiers);
    }
}

void WindowUser::CloseWindow(QWidget& window) {
    // The path of the title bar's button: the window system asks the window to close.
    window.windowHandle()->close();
}

void WindowUser::Settle() {
    QCoreApplication::processEvents();
    // The offscreen platform may leave the focus with a popup that has closed; on a desktop a
    // hidden window never keeps it.
    if (const QWindow* focus = QGuiApplication::focusWindow();
        focus != nullptr && focus->isVisible()) {
        return;
    }
    QWidget* top = QApplication::activeModalWidget();
    if (top == nullptr) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowType() == Qt::Window) {
                top = widget;
            }
        }
    }
    if (top != nullptr) {
        top->activateWindow();
        QCoreApplication::processEvents();
    }
}

}  // namespace quindle
