// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "table/round_corners.h"

#include <QPoint>
#include <array>

#include "platform/picture_box.h"
#include "table/table_green.h"

namespace quindle {
namespace {

// In each corner of a 71 x 96 picture: the corner pixel and its two neighbours along the edges.
// clang-format off
constexpr std::array<QPoint, 12> kCornerPixels{{
    {0, 0}, {1, 0}, {0, 1},       // top left
    {69, 0}, {70, 0}, {70, 1},    // top right
    {0, 94}, {0, 95}, {1, 95},    // bottom left
    {70, 94}, {69, 95}, {70, 95}  // bottom right
}};
// clang-format on

}  // namespace

void RoundCorners(PictureBox& box) {
    const QColor green = kTableGreen.Resolve(box.palette());
    for (const QPoint& pixel : kCornerPixels) {
        box.PSet(pixel.x(), pixel.y(), green);
    }
}

void RoundCorners(QImage& picture) {
    const QColor green = kTableGreen.Resolve(QPalette());
    for (const QPoint& pixel : kCornerPixels) {
        picture.setPixelColor(pixel, green);
    }
}

}  // namespace quindle
