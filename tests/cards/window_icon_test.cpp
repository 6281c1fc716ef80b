// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "about/about_icon.h"
#include "table/program_icon.h"

namespace quindle {
namespace {

QImage IconImage(const QIcon& icon) {
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
    return icon.pixmap(QSize(16, 16)).toImage();
}

int OpaquePixelsInRow(const QImage& image, int y) {
    int opaque = 0;
    for (int x = 0; x < image.width(); ++x) {
        opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    }
    return opaque;
}

TEST(ProgramIcon, IsSixteenPixelsSquareWithoutATransparentPixel) {
    const QImage image = IconImage(ProgramIcon());
    ASSERT_EQ(image.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(OpaquePixelsInRow(image, y), 16) << "row " << y;
    }
}

TEST(ProgramIcon, ShowsARedAndADarkBlueCardCorner) {
    const QImage image = IconImage(ProgramIcon());
    int red = 0;
    int darkBlue = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += pixel == qRgb(255, 0, 0) && x < 8 ? 1 : 0;
            darkBlue += pixel == qRgb(0, 0, 128) && x >= 8 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 0);
    EXPECT_GT(darkBlue, 0);
}

TEST(AboutIcon, IsSixteenPixelsSquareWithTransparentTopAndBottomRows) {
    const QImage image = IconImage(AboutIcon());
    ASSERT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(OpaquePixelsInRow(image, 0), 0);
    EXPECT_EQ(OpaquePixelsInRow(image, 15), 0);
    for (int y = 1; y < 15; ++y) {
        EXPECT_GT(OpaquePixelsInRow(image, y), 0) << "row " << y;
    }
}

}  // namespace
}  // namespace quindle
