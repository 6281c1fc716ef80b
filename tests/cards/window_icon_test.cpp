// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "about/about_icon.h"
#include "platform/run_length_icon.h"
#include "table/program_icon.h"

namespace quindle {
namespace {

QIcon ProgramIcon() {
    return RunLengthIcon(ProgramIconPictures());
}

QImage IconImage(const QIcon& icon) {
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

TEST(ProgramIcon, HoldsEveryPictureThatTheIconThemeInstalls) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                             {64, 64}, {128, 128}, {256, 256}};
    QList<QSize> available = icon.availableSizes();
    std::sort(available.begin(), available.end(),
              [](QSize a, QSize b) { return a.width() < b.width(); });
    ASSERT_EQ(available, sizes);
    for (const QSize size : sizes) {
        const QImage installed(QDir(QStringLiteral(QUINDLE_ICON_DIR))
                                   .filePath(QString::number(size.width()) + ".png"));
        EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                  installed.convertToFormat(QImage::Format_ARGB32))
            << size.width() << " x " << size.height();
    }
}

struct Request {
    QSize size;
    QSize given;
};

class ProgramIconRequestTest : public testing::TestWithParam<Request> {};

// Between the pictures' sizes the next larger one is shrunk; past the largest, that one is given
// as it is, as Qt's own icons do.
TEST_P(ProgramIconRequestTest, GivesTheNextLargerPictureShrunkToFit) {
    const QIcon icon = ProgramIcon();
    const auto& [size, given] = GetParam();
    EXPECT_EQ(icon.actualSize(size), given);
    EXPECT_EQ(icon.pixmap(size).size(), given);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconRequestTest,
                         testing::Values(Request{{20, 20}, {20, 20}}, Request{{40, 20}, {20, 20}},
                                         Request{{300, 300}, {256, 256}}, Request{{8, 8}, {8, 8}}));

TEST(ProgramIcon, PaintsThePictureOfTheRectanglesSizeIntoIt) {
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    ProgramIcon().paint(&painter, QRect(4, 4, 32, 32));
    painter.end();
    const QImage installed(QDir(QStringLiteral(QUINDLE_ICON_DIR)).filePath("32.png"));
    EXPECT_EQ(canvas.copy(4, 4, 32, 32).convertToFormat(QImage::Format_ARGB32),
              installed.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(qAlpha(canvas.pixel(2, 2)), 0);
}

TEST(AboutIcon, IsSixteenPixelsSquareWithTransparentTopAndBottomRows) {
    EXPECT_EQ(AboutIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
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
