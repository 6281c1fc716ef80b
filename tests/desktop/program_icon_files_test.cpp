// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The icon files that the build writes for the icon theme: each size shows the designed
// 16 x 16 picture, every pixel of it a block of one colour, with no smoothing between.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <array>
#include <cstddef>
#include <string>

#include "cards/card_art.h"

namespace quindle {
namespace {

// The designed pixel that each row and column of the 24-pixel icon shows: one or two in turn.
constexpr std::array<int, 24> kSourceAt24{0, 0, 1, 2,  2,  3,  4,  4,  5,  6,  6,  7,
                                          8, 8, 9, 10, 10, 11, 12, 12, 13, 14, 14, 15};

class ProgramIconFileTest : public testing::TestWithParam<int> {};

TEST_P(ProgramIconFileTest, ShowsTheDesignedPictureEnlargedWithoutSmoothing) {
    const int size = GetParam();
    const QImage icon(QDir(QStringLiteral(QUINDLE_ICON_DIR))
                          .filePath(QString::number(size) + QStringLiteral(".png")));
    ASSERT_FALSE(icon.isNull()) << "no " << size << ".png";
    ASSERT_EQ(icon.size(), QSize(size, size));
    const ArtImage& art = ProgramIconArt();
    const auto source = [size, &art](int at) {
        return size == 24 ? kSourceAt24[static_cast<std::size_t>(at)] : at / (size / art.width);
    };
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto index = static_cast<std::size_t>(source(y) * art.width + source(x));
            const QColor designed = QColor::fromRgba(kPalette[art.pixels[index]]);
            if (icon.pixelColor(x, y) != designed && ++wrong <= 3) {
                ADD_FAILURE() << size << " x " << size << ": pixel " << x << "," << y << " is "
                              << icon.pixelColor(x, y).name(QColor::HexArgb).toStdString()
                              << ", the picture's pixel is "
                              << designed.name(QColor::HexArgb).toStdString();
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, ProgramIconFileTest,
                         testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const auto& info) { return "Size" + std::to_string(info.param); });

}  // namespace
}  // namespace quindle
