// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/drag_outline.h"

#include <QPainter>

namespace quindle {

DragOutline::DragOutline(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void DragOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A dark and a light grey line side by side read on the green table, on white cards and on
    // their black outlines alike.
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(192, 192, 192));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace quindle
