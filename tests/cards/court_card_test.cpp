// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <array>
#include <cstddef>

#include "table/card_images.h"

namespace quindle {
namespace {

constexpr QRgb kBlack = 0xFF000000;

// The jack, queen and king of spades, hearts, clubs and diamonds.
constexpr std::array<CardNumber, 12> kCourts = {12, 13, 14, 25, 26, 27, 38, 39, 40, 51, 52, 53};

// The black-lined panel the figure stands in, and its inside.
const QRect kPanel(14, 8, 43, 80);
const QRect kFigure(15, 9, 41, 78);
// Where the suit sign stands beside each of the two heads.
const QRect kUpperSign(16, 10, 7, 8);
const QRect kLowerSign(48, 78, 7, 8);

TEST(CourtCards, StandInABlackLinedPanel) {
    for (const CardNumber n : kCourts) {
        const QImage& picture = CardPicture(n);
        for (int x = kPanel.left(); x <= kPanel.right(); ++x) {
            ASSERT_EQ(picture.pixel(x, kPanel.top()), kBlack) << n << " at " << x;
            ASSERT_EQ(picture.pixel(x, kPanel.bottom()), kBlack) << n << " at " << x;
        }
        for (int y = kPanel.top(); y <= kPanel.bottom(); ++y) {
            ASSERT_EQ(picture.pixel(kPanel.left(), y), kBlack) << n << " at " << y;
            ASSERT_EQ(picture.pixel(kPanel.right(), y), kBlack) << n << " at " << y;
        }
    }
}

TEST(CourtCards, AreTwoHeaded) {
    for (const CardNumber n : kCourts) {
        const QImage& picture = CardPicture(n);
        for (int y = kFigure.top(); y <= kFigure.bottom(); ++y) {
            for (int x = kFigure.left(); x <= kFigure.right(); ++x) {
                ASSERT_EQ(picture.pixel(x, y), picture.pixel(70 - x, 95 - y))
                    << n << " at " << x << "," << y;
            }
        }
    }
}

// How many pixels of the figure two pictures differ in, leaving out the suit signs, so that
// two courts which differed only in their signs and corners would count as the same; with
// inkOnly, only whether a pixel is black counts, so that a figure drawn again in other colours
// would count as the same too.
int FigureDifference(const QImage& a, const QImage& b, bool inkOnly) {
    int differing = 0;
    for (int y = kFigure.top(); y <= kFigure.bottom(); ++y) {
        for (int x = kFigure.left(); x <= kFigure.right(); ++x) {
            if (kUpperSign.contains(x, y) || kLowerSign.contains(x, y)) {
                continue;
            }
            const QRgb pixelA = a.pixel(x, y);
            const QRgb pixelB = b.pixel(x, y);
            const bool differs =
                inkOnly ? (pixelA == kBlack) != (pixelB == kBlack) : pixelA != pixelB;
            differing += differs ? 1 : 0;
        }
    }
    return differing;
}

TEST(CourtCards, DifferPairwiseInTheirFigures) {
    // A tenth of the figure's pixels, and a sixteenth of its line-work: far more than another
    // held item or a changed detail on the same figure.
    constexpr int enoughPixels = 320;
    constexpr int enoughLines = 200;
    for (std::size_t i = 0; i < kCourts.size(); ++i) {
        for (std::size_t j = i + 1; j < kCourts.size(); ++j) {
            const QImage& a = CardPicture(kCourts[i]);
            const QImage& b = CardPicture(kCourts[j]);
            EXPECT_GE(FigureDifference(a, b, false), enoughPixels)
                << kCourts[i] << " and " << kCourts[j];
            EXPECT_GE(FigureDifference(a, b, true), enoughLines)
                << kCourts[i] << " and " << kCourts[j];
        }
    }
}

}  // namespace
}  // namespace quindle
