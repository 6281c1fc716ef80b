// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QTest>
#include <array>

#include "platform/drag_outline.h"
#include "table/card_images.h"
#include "table/round_corners.h"
#include "tests/support/card_corners.h"
#include "tests/table/table_fixture.h"

namespace quindle {
namespace {

constexpr QColor kGreen(0, 192, 0);

using CardSlotsTest = TableTest;

TEST_F(CardSlotsTest, FirstDealCreatesTwentyOneVisibleSlotsInThreeOverlappingColumns) {
    Start();
    const PictureBoxArray& slots = Window().Picture1();
    ASSERT_EQ(slots.Size(), 21);
    for (int slot = 0; slot < 21; ++slot) {
        EXPECT_TRUE(slots[slot].isVisible()) << slot;
        EXPECT_EQ(slots[slot].size(), QSize(71, 96)) << slot;
    }
    // Slot 6 at 120, 7920 twips; slot 7 at 1420, 120; slot 20 at 2720, 7920.
    EXPECT_EQ(slots[6].pos(), QPoint(8, 528));
    EXPECT_EQ(slots[7].pos(), QPoint(95, 8));
    EXPECT_EQ(slots[20].pos(), QPoint(181, 528));
    // Each card covers the lowest 9 or 10 pixel rows of the one above; columns never touch.
    for (int slot = 1; slot < 21; ++slot) {
        if (slot % 7 != 0) {
            const int overlap = slots[slot - 1].geometry().bottom() - slots[slot].y() + 1;
            EXPECT_TRUE(overlap == 9 || overlap == 10) << slot << ": " << overlap;
        } else {
            EXPECT_GT(slots[slot].x(), slots[slot - 1].geometry().right() + 1);
        }
    }
}

TEST_F(CardSlotsTest, EachSlotLiesInFrontOfEveryLowerOne) {
    Start();
    QTest::mouseClick(&ColumnButton(Column::Two), Qt::LeftButton);
    const QObjectList& children = Window().Client().children();
    qsizetype previous = -1;
    for (int slot = 0; slot < 21; ++slot) {
        const qsizetype stacked = children.indexOf(&Window().Picture1()[slot]);
        EXPECT_GT(stacked, previous) << slot;
        previous = stacked;
    }
    // What the screen shows where slot 0 and slot 1 overlap is slot 1.
    const QImage client = GrabClient();
    EXPECT_EQ(QColor(client.pixel(8 + 35, 95)), QColor(0, 0, 0)) << "slot 1's top outline";
}

TEST_F(CardSlotsTest, APassRestacksSlotsWhoseOrderWasDisturbed) {
    Start();
    Window().Picture1()[3].raise();
    Window().Picture1()[17].lower();
    QTest::mouseClick(&ColumnButton(Column::One), Qt::LeftButton);
    const QObjectList& children = Window().Client().children();
    ASSERT_GE(children.size(), 21);
    for (int slot = 0; slot < 21; ++slot) {
        EXPECT_EQ(children[children.size() - 21 + slot], &Window().Picture1()[slot]) << slot;
    }
}

TEST_F(CardSlotsTest, LaterDealsCreateNothingAndKeepPlacesAndStacking) {
    Start();
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::One).click();
    }
    std::array<PictureBox*, 21> before{};
    std::array<QPoint, 21> places{};
    for (int slot = 0; slot < 21; ++slot) {
        before[static_cast<std::size_t>(slot)] = &Window().Picture1()[slot];
        places[static_cast<std::size_t>(slot)] = Window().Picture1()[slot].pos();
    }
    const qsizetype children = Window().Client().children().size();
    ButtonOf(Button::Command1).click();
    EXPECT_EQ(Window().Client().children().size(), children);
    for (int slot = 0; slot < 21; ++slot) {
        EXPECT_EQ(&Window().Picture1()[slot], before[static_cast<std::size_t>(slot)]);
        EXPECT_EQ(Window().Picture1()[slot].pos(), places[static_cast<std::size_t>(slot)]);
    }
}

TEST_F(CardSlotsTest, EveryCardOnScreenHasTableGreenCorners) {
    Start();
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::Three).click();
    }
    const QImage client = GrabClient();
    // Row 7's cards show all four corners; the others their top two.
    for (int slot = 0; slot < 21; ++slot) {
        const QPoint origin = Window().Picture1()[slot].pos();
        for (const QPoint& corner : kCardCornerPixels) {
            if (slot % 7 != 6 && corner.y() > 50) {
                continue;
            }
            EXPECT_EQ(QColor(client.pixel(origin + corner)), kGreen)
                << slot << " " << corner.x() << "," << corner.y();
        }
    }
    const QPoint reveal = Window().Picture2().pos();
    for (const QPoint& corner : kCardCornerPixels) {
        EXPECT_EQ(QColor(client.pixel(reveal + corner)), kGreen);
    }
    EXPECT_NE(QColor(client.pixel(reveal + QPoint(35, 48))), kGreen) << "the revealed card";
}

TEST_F(CardSlotsTest, DealLeavesTheRevealBoxBareTable) {
    Start();
    const QPoint reveal = Window().Picture2().pos();
    const QImage before = GrabClient().copy(QRect(reveal, QSize(73, 97)));
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::One).click();
    }
    ButtonOf(Button::Command1).click();
    const QImage after = GrabClient().copy(QRect(reveal, QSize(73, 97)));
    EXPECT_EQ(after, before);
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            ASSERT_EQ(QColor(after.pixel(x, y)), kGreen) << x << "," << y;
        }
    }
}

TEST(RoundCorners, PaintsExactlyTheTwelveCorners) {
    PictureBox box(PictureBox::Settings{.autoSize = true}, nullptr);
    QImage white(71, 96, QImage::Format_RGB32);
    white.fill(Qt::white);
    box.SetPicture(white);
    RoundCorners(box);
    int green = 0;
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 71; ++x) {
            green += box.Image().pixelColor(x, y) == kGreen ? 1 : 0;
        }
    }
    EXPECT_EQ(green, 12);
    for (const QPoint& corner : kCardCornerPixels) {
        EXPECT_EQ(box.Image().pixelColor(corner), kGreen);
    }
    EXPECT_EQ(white.pixelColor(0, 0), QColor(Qt::white)) << "the picture itself is untouched";
}

TEST(RoundCorners, LeavesABoxSharingAPictureWhoseCornersAreGreenAlready) {
    PictureBox box(PictureBox::Settings{.autoSize = true}, nullptr);
    QImage rounded(71, 96, QImage::Format_RGB32);
    rounded.fill(kGreen);
    box.SetPicture(rounded);
    RoundCorners(box);
    EXPECT_EQ(box.Image().cacheKey(), rounded.cacheKey()) << "no copy of its own";
    box.PSet(35, 48, Qt::white);
    EXPECT_NE(box.Image().cacheKey(), rounded.cacheKey()) << "a changed pixel makes the copy";
    EXPECT_EQ(box.Image().pixelColor(35, 48), QColor(Qt::white));
    EXPECT_EQ(rounded.pixelColor(35, 48), kGreen);
}

TEST_F(CardSlotsTest, DraggingACardShowsAnOutlineAndMovesNothing) {
    Start();
    PictureBox& slot = Window().Picture1()[10];
    const QPoint place = slot.pos();
    QTest::mousePress(&slot, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(&slot, QPoint(90, 70));
    DragOutline* outline = nullptr;
    for (DragOutline* shown : Window().Client().findChildren<DragOutline*>()) {
        if (shown->isVisible() && shown->size() == slot.size() &&
            shown->pos() == place + QPoint(60, 40)) {
            outline = shown;
        }
    }
    ASSERT_NE(outline, nullptr) << "no outline of the card's size followed the mouse";
    QTest::mouseRelease(&slot, Qt::LeftButton, {}, QPoint(90, 70));
    EXPECT_FALSE(outline->isVisible());
    EXPECT_EQ(slot.pos(), place);
    EXPECT_EQ(TheTrick().PickCount(), 0);
}

}  // namespace
}  // namespace quindle
