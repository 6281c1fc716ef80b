// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QWidget>

namespace quindle {

// The rectangle that follows the mouse while a control is dragged: an outline only, so what
// lies below stays visible, and transparent for the mouse.
class DragOutline : public QWidget {
    Q_OBJECT

public:
    explicit DragOutline(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quindle
