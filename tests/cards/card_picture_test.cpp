// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "table/card_images.h"
#include "tests/support/card_corners.h"

namespace quindle {
namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kDarkGreen = 0xFF008000;
constexpr QRgb kYellow = 0xFFFFFF00;

std::vector<CardNumber> AllNumbers() {
    std::vector<CardNumber> numbers;
    for (CardNumber n = 1; n <= kCardPictureCount; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<CardNumber> PlayingCards() {
    std::vector<CardNumber> numbers;
    for (CardNumber n = 2; n <= 53; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// The black line around every picture: rows 0 and 95 from x 2 to 68, columns 0 and 70 from
// y 2 to 93, and one pixel joining them in each cut corner.
std::vector<QPoint> OutlinePoints() {
    std::vector<QPoint> points;
    for (int x = 2; x <= 68; ++x) {
        points.emplace_back(x, 0);
        points.emplace_back(x, 95);
    }
    for (int y = 2; y <= 93; ++y) {
        points.emplace_back(0, y);
        points.emplace_back(70, y);
    }
    for (const QPoint corner : {QPoint(1, 1), QPoint(69, 1), QPoint(1, 94), QPoint(69, 94)}) {
        points.push_back(corner);
    }
    return points;
}

QRgb Pixel(const QImage& image, QPoint point) {
    return image.pixel(point);
}

std::string CardName(const testing::TestParamInfo<CardNumber>& info) {
    return "Card" + std::to_string(info.param);
}

class EveryPicture : public testing::TestWithParam<CardNumber> {};

TEST_P(EveryPicture, IsSeventyOneByNinetySixOpaquePixels) {
    const QImage& picture = CardPicture(GetParam());
    EXPECT_EQ(picture.size(), QSize(71, 96));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
}

TEST_P(EveryPicture, HasTheBlackOutline) {
    const QImage& picture = CardPicture(GetParam());
    const std::vector<QPoint> outline = OutlinePoints();
    ASSERT_EQ(outline.size(), 322u);
    for (const QPoint point : outline) {
        EXPECT_EQ(Pixel(picture, point), kBlack) << "at " << point.x() << "," << point.y();
    }
}

TEST_P(EveryPicture, HasItsCornerColourOutsideTheOutline) {
    const CardNumber n = GetParam();
    const QImage& picture = CardPicture(n);
    const bool marker = n == 1 || n == 62;
    for (const QPoint point : kCardCornerPixels) {
        // The four of spades has two black pixels in its bottom-left corner.
        const bool blackInFourOfSpades =
            n == 5 && (point == QPoint(0, 94) || point == QPoint(1, 95));
        const QRgb expected = marker ? kDarkGreen : blackInFourOfSpades ? kBlack : kWhite;
        EXPECT_EQ(Pixel(picture, point), expected) << "at " << point.x() << "," << point.y();
    }
}

TEST_P(EveryPicture, HasARoundedTwinWithTableGreenCornersAndNothingElseChanged) {
    const QImage& picture = CardPicture(GetParam());
    const QImage& rounded = RoundedCardPicture(GetParam());
    ASSERT_EQ(rounded.size(), picture.size());
    EXPECT_EQ(rounded.format(), QImage::Format_RGB32);
    const std::set<std::pair<int, int>> corners = [] {
        std::set<std::pair<int, int>> points;
        for (const QPoint point : kCardCornerPixels) {
            points.emplace(point.x(), point.y());
        }
        return points;
    }();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb expected = corners.contains({x, y}) ? 0xFF00C000 : picture.pixel(x, y);
            ASSERT_EQ(rounded.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Set, EveryPicture, testing::ValuesIn(AllNumbers()), CardName);

// The colours found in a rectangle of a picture.
std::set<QRgb> ColoursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// Where the rank and the small suit sign stand, and the same place turned by half a turn.
const QRect kTopLeftIndex(2, 2, 11, 22);
const QRect kBottomRightIndex(58, 72, 11, 22);

class EveryFace : public testing::TestWithParam<CardNumber> {};

TEST_P(EveryFace, ShowsItsIndexInTheSuitColourOnWhite) {
    const CardNumber n = GetParam();
    const bool redSuit = (n >= 15 && n <= 27) || (n >= 41 && n <= 53);
    const std::set<QRgb> expected = {kWhite, redSuit ? kRed : kBlack};
    const QImage& picture = CardPicture(n);
    EXPECT_EQ(ColoursIn(picture, kTopLeftIndex), expected);
    EXPECT_EQ(ColoursIn(picture, kBottomRightIndex), expected);
}

TEST_P(EveryFace, RepeatsItsIndexTurnedInTheBottomRightCorner) {
    const QImage& picture = CardPicture(GetParam());
    for (int y = kTopLeftIndex.top(); y <= kTopLeftIndex.bottom(); ++y) {
        for (int x = kTopLeftIndex.left(); x <= kTopLeftIndex.right(); ++x) {
            ASSERT_EQ(picture.pixel(x, y), picture.pixel(70 - x, 95 - y)) << x << "," << y;
        }
    }
}

TEST_P(EveryFace, HasAWhiteFieldAlongItsOutline) {
    const QImage& picture = CardPicture(GetParam());
    EXPECT_EQ(ColoursIn(picture, QRect(2, 1, 67, 1)), std::set<QRgb>{kWhite});
    EXPECT_EQ(ColoursIn(picture, QRect(2, 94, 67, 1)), std::set<QRgb>{kWhite});
    EXPECT_EQ(ColoursIn(picture, QRect(1, 2, 1, 92)), std::set<QRgb>{kWhite});
    EXPECT_EQ(ColoursIn(picture, QRect(69, 2, 1, 92)), std::set<QRgb>{kWhite});
}

TEST_P(EveryFace, IsDrawnInTheSuitColourOrAsACourtCardInBlackRedAndYellow) {
    const CardNumber n = GetParam();
    const int rank = (n - 2) % 13 + 1;
    const bool redSuit = (n >= 15 && n <= 27) || (n >= 41 && n <= 53);
    const std::set<QRgb> colours = ColoursIn(CardPicture(n), QRect(0, 0, 71, 96));
    if (rank <= 10) {
        const std::set<QRgb> inks =
            redSuit ? std::set<QRgb>{kWhite, kBlack, kRed} : std::set<QRgb>{kWhite, kBlack};
        EXPECT_EQ(colours, inks);
    } else {
        EXPECT_EQ(colours, (std::set<QRgb>{kWhite, kBlack, kRed, kYellow}));
    }
}

INSTANTIATE_TEST_SUITE_P(PlayingCards, EveryFace, testing::ValuesIn(PlayingCards()), CardName);

TEST(CardFaces, AreAllDifferent) {
    for (CardNumber a = 2; a <= 53; ++a) {
        for (CardNumber b = static_cast<CardNumber>(a + 1); b <= 53; ++b) {
            EXPECT_NE(CardPicture(a), CardPicture(b)) << a << " and " << b;
        }
    }
}

TEST(CardLookup, HandsOutTheSameImageEveryTime) {
    const QImage& first = CardPicture(17);
    const QImage& second = CardPicture(17);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST(CardLookup, KeepsThePictureWhenACopyIsPaintedOn) {
    const QImage original = CardPicture(2).copy();
    QImage painted = CardPicture(2);
    {
        QPainter painter(&painted);
        painter.fillRect(painted.rect(), Qt::green);
    }
    EXPECT_EQ(CardPicture(2), original);
    EXPECT_NE(painted, original);
}

TEST(CardLookup, KeepsThePictureWhenACopyHasItsCornersSet) {
    const QImage original = CardPicture(5).copy();
    QImage rounded = CardPicture(5);
    for (const QPoint point : kCardCornerPixels) {
        rounded.setPixel(point, qRgb(0, 192, 0));
    }
    EXPECT_EQ(CardPicture(5), original);
    EXPECT_EQ(Pixel(CardPicture(5), QPoint(0, 94)), kBlack);
}

using CardLookupDeathTest = testing::Test;

TEST_F(CardLookupDeathTest, EndsTheProgramOutsideTheSet) {
    for (const CardNumber n : {CardNumber{0}, CardNumber{63}, CardNumber{-1}}) {
        EXPECT_DEATH(CardPicture(n), "") << n;
        EXPECT_DEATH(RoundedCardPicture(n), "") << n;
    }
}

}  // namespace
}  // namespace quindle
