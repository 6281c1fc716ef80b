// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/face_cache.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace quindle {

std::optional<FaceSetting> FaceSetting::Of(const QWidget& control) {
    const qreal pixelRatio = control.devicePixelRatio();
    if (pixelRatio != std::round(pixelRatio)) {
        return std::nullopt;
    }
    return FaceSetting{.size = control.size(),
                       .pixelRatio = pixelRatio,
                       .style = control.style(),
                       .font = control.font(),
                       .palette = control.palette().cacheKey()};
}

QPixmap PaintFacePicture(const QWidget& control, const FaceSetting& setting,
                         const PaintFace& paintFace) {
    // A pixmap has the screen's own pixel format, so blending onto it gives what blending onto
    // the window gives.
    QPixmap picture(setting.size * setting.pixelRatio);
    picture.setDevicePixelRatio(setting.pixelRatio);
    // Fonts are sized by the resolution of what they are painted on: the primary screen's for a
    // pixmap, the control's own screen's for the control.
    if (picture.logicalDpiY() != control.logicalDpiY()) {
        return {};
    }
    const QPalette& palette = control.palette();
    QPainter painter(&picture);
    painter.fillRect(QRect(QPoint(0, 0), setting.size), palette.brush(control.backgroundRole()));
    // What a painter on the control starts with.
    painter.setPen(QPen(palette.brush(control.foregroundRole()), 1));
    painter.setBackground(palette.brush(control.backgroundRole()));
    painter.setFont(control.font());
    painter.setLayoutDirection(QGuiApplication::layoutDirection());
    paintFace(painter);
    return picture;
}

void PaintFaceInPlace(QWidget& control, const PaintFace& paintFace) {
    QPainter painter(&control);
    paintFace(painter);
}

void DrawFacePicture(QWidget& control, const QPixmap& picture) {
    QPainter painter(&control);
    painter.drawPixmap(0, 0, picture);
}

}  // namespace quindle
