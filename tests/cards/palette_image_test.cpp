// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/palette_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace quindle {
namespace {

constexpr std::array<QRgb, 3> kPalette = {0xFF102030, 0xFFFFFFFF, 0x00000000};

// Three pixels a row, so the rows are not a whole number of 32-bit words of indices.
constexpr std::array<std::uint8_t, 6> kOpaquePixels = {0, 1, 0, 1, 1, 0};

TEST(PaletteImage, MapsEveryIndexToItsColourRowByRow) {
    const QImage image = PaletteImage(3, 2, kOpaquePixels, kPalette);
    ASSERT_EQ(image.size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(image.pixel(x, y),
                      kPalette[kOpaquePixels[static_cast<std::size_t>(y * 3 + x)]])
                << x << "," << y;
        }
    }
}

TEST(PaletteImage, IsRgb32WhenEveryPixelIsOpaque) {
    // The palette has a transparent entry, but no pixel uses it.
    EXPECT_EQ(PaletteImage(3, 2, kOpaquePixels, kPalette).format(), QImage::Format_RGB32);
}

TEST(PaletteImage, KeepsTransparentPixelsTransparent) {
    constexpr std::array<std::uint8_t, 2> pixels = {2, 0};
    const QImage image = PaletteImage(2, 1, pixels, kPalette);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), kPalette[0]);
}

using PaletteImageDeathTest = testing::Test;

TEST_F(PaletteImageDeathTest, EndsTheProgramOnAnIndexOutsideThePalette) {
    constexpr std::array<std::uint8_t, 2> pixels = {0, 3};
    EXPECT_DEATH(PaletteImage(2, 1, pixels, kPalette), "");
}

TEST_F(PaletteImageDeathTest, EndsTheProgramWhenThePixelsDoNotFillTheImage) {
    EXPECT_DEATH(PaletteImage(4, 2, kOpaquePixels, kPalette), "");
}

}  // namespace
}  // namespace quindle
