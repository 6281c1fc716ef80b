// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "platform/control_builder.h"
#include "platform/run_length_icon.h"
#include "platform/window_design.h"

namespace quindle {

// A program's main form: a fixed-size window with a menu bar, whose client area holds the
// controls of its design. It can be minimised but neither resized nor maximised.
class FormWindow : public QMainWindow {
    Q_OBJECT

public:
    FormWindow(const WindowDesign& window, std::span<const ControlDesign> controls);

    QWidget& Client() const { return *client_; }
    // The control of the design that carries the name. Precondition: it exists and is a Widget.
    template <class Widget>
    Widget& Control(std::string_view name) const {
        return FindControl<Widget>(Client(), name);
    }

    // Enter clicks the focused button; with no button focused it clicks this one while it is
    // enabled, and otherwise does nothing.
    void SetDefaultButton(QPushButton& button);

    // The icon of the window's frame from when it first shows (see ShowFrameIcon).
    // Precondition: pictures is not empty and is ordered by size, smallest first.
    void SetFrameIcon(std::vector<RunLengthPicture> pictures) { frameIcon_ = std::move(pictures); }

    // Shows the window modeless, its frame centred on the screen's available area, and returns at
    // once. On a screen too small for it the frame starts at the area's top or left edge, so that
    // the title bar and the menu bar stay on the screen.
    void ShowCentred();

    // Runs when the user closes the window (close button, system menu, Alt+F4, logging off).
    void OnUnload(std::function<void()> handler) { unload_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* client_;
    QPointer<QPushButton> defaultButton_;
    std::function<void()> unload_;
    std::vector<RunLengthPicture> frameIcon_;
};

}  // namespace quindle
