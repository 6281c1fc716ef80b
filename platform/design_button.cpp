// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/design_button.h"

#include <QEvent>
#include <QLatin1String>

#include "platform/shared_palette.h"

namespace quindle {

DesignButton::DesignButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // The colour a button inherits for the Window role is its container's background.
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
}

void DesignButton::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    option->palette = SharedPalette(option->palette);
}

void DesignButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        faces_.Forget();
    }
    QPushButton::changeEvent(event);
}

void DesignButton::paintEvent(QPaintEvent* event) {
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const Look look{.state = option.state,
                    .features = option.features,
                    .direction = option.direction,
                    .text = option.text,
                    .icon = option.icon.cacheKey(),
                    .iconSize = option.iconSize};
    faces_.Paint(*this, look, [this, &option](QPainter& painter) {
        // What QPushButton paints, through a QStylePainter.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    });
}

}  // namespace quindle
