// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace quindle {

// Qt marks the container's opaque area for recomputing at every resize or move of a control,
// even one that changes nothing, and the container's next repaint pays for it. These leave a
// control alone that has the size or the place already.
inline void ResizeIfDifferent(QWidget& widget, QSize size) {
    if (widget.size() != size) {
        widget.resize(size);
    }
}

inline void MoveIfDifferent(QWidget& widget, QPoint place) {
    if (widget.pos() != place) {
        widget.move(place);
    }
}

}  // namespace quindle
