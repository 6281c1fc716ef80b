// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The table at the device-pixel ratio that the test's environment sets up (a scale factor or a
// screen of another dpi), named by the argument --device-pixel-ratio=R: the cards must stay
// crisp, keep their designed places and overlap, and keep their table-green corners.
#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "tests/support/card_corners.h"
#include "tests/table/table_fixture.h"

namespace quindle {
namespace {

constexpr QRgb kTableGreen = qRgb(0, 192, 0);
constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;

// Slot s's designed place, twips at 15 to the pixel rounded to the nearest pixel: worked out
// here from the design, not read from the widgets.
QPoint DesignedPlace(int slot) {
    const auto pixels = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
    return {pixels(slot / 7 * 1300 + 120), pixels(slot % 7 * 1300 + 120)};
}

// The logical pixels that device pixel d covers, at ratio r: from floor(d / r) up to the one
// that holds its far edge.
std::pair<int, int> LogicalSpan(int device, double ratio) {
    const int first = static_cast<int>(std::floor(device / ratio + 1e-9));
    const int last = static_cast<int>(std::ceil((device + 1) / ratio - 1e-9)) - 1;
    return {first, last};
}

class ScaleTest : public TableTest {
protected:
    void SetUp() override {
        const QStringList ratio =
            QCoreApplication::arguments().filter(QStringLiteral("--device-pixel-ratio="));
        ASSERT_EQ(ratio.size(), 1) << "no --device-pixel-ratio=R names the ratio to test";
        ratio_ = ratio.first().section(QLatin1Char('='), 1).toDouble();
        ASSERT_GE(ratio_, 1.0);
    }

    // What the table shows at logical pixel p by design: the topmost slot that covers p, with
    // slot 20 in front of all, or bare table.
    QRgb DesignedColourAt(QPoint p) {
        for (int slot = 20; slot >= 0; --slot) {
            const QRect card(DesignedPlace(slot), QSize(kCardWidth, kCardHeight));
            if (card.contains(p)) {
                return Window().Picture1()[slot].Image().pixel(p - card.topLeft());
            }
        }
        return kTableGreen;
    }

    // Device pixels of the grab that lie wholly inside logical pixel p.
    std::vector<QPoint> DevicePixelsInside(QPoint p) const {
        std::vector<QPoint> inside;
        const auto range = [this](int logical) {
            return std::pair{static_cast<int>(std::ceil(logical * ratio_ - 1e-9)),
                             static_cast<int>(std::floor((logical + 1) * ratio_ + 1e-9))};
        };
        const auto [x0, x1] = range(p.x());
        const auto [y0, y1] = range(p.y());
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                inside.emplace_back(x, y);
            }
        }
        return inside;
    }

    double ratio_ = 1;
};

TEST_F(ScaleTest, RunsAtTheRatioItWasStartedForAndSlotsGrabAtThatSize) {
    Start();
    EXPECT_DOUBLE_EQ(Window().devicePixelRatio(), ratio_);
    const QImage slot = Window().Picture1()[3].grab().toImage();
    EXPECT_EQ(slot.size(), QSize(static_cast<int>(std::lround(kCardWidth * ratio_)),
                                 static_cast<int>(std::lround(kCardHeight * ratio_))));
    EXPECT_EQ(Window().Picture1()[3].size(), QSize(kCardWidth, kCardHeight)) << "logical size";
}

// Every device pixel of the three columns shows one of the picture pixels that it covers: no
// pixel is smoothed into a blend, no card sits elsewhere, and where rows overlap the lower
// card is in front.
TEST_F(ScaleTest, EveryDevicePixelOfTheColumnsIsAPixelOfTheDesignedTopmostCard) {
    Start();
    const auto check = [this](const char* state) {
        const QImage grab = GrabClient();
        // The columns span from slot 0's top-left corner to slot 20's bottom-right one.
        const QPoint end = DesignedPlace(20) + QPoint(kCardWidth, kCardHeight);
        const auto device = [this](int logical) {
            return static_cast<int>(std::floor(logical * ratio_));
        };
        const int dx0 = device(DesignedPlace(0).x());
        const int dy0 = device(DesignedPlace(0).y());
        const int dx1 = device(end.x());
        const int dy1 = device(end.y());
        int wrong = 0;
        for (int dy = dy0; dy < dy1; ++dy) {
            const auto [ly0, ly1] = LogicalSpan(dy, ratio_);
            for (int dx = dx0; dx < dx1; ++dx) {
                const auto [lx0, lx1] = LogicalSpan(dx, ratio_);
                std::set<QRgb> allowed;
                for (int ly = ly0; ly <= ly1; ++ly) {
                    for (int lx = lx0; lx <= lx1; ++lx) {
                        allowed.insert(DesignedColourAt({lx, ly}) | 0xFF000000u);
                    }
                }
                const QRgb shown = grab.pixel(dx, dy) | 0xFF000000u;
                if (!allowed.contains(shown) && ++wrong <= 5) {
                    ADD_FAILURE() << state << ": device pixel " << dx << "," << dy << " is "
                                  << std::hex << shown << ", none of the pixels it covers";
                }
            }
        }
        EXPECT_EQ(wrong, 0) << state;
    };
    check("first deal");
    ColumnButton(Column::One).click();
    check("after the first answer");
}

TEST_F(ScaleTest, EveryVisibleCornerIsTableGreenInEveryDevicePixel) {
    Start();
    for (int answer = 0; answer < 3; ++answer) {
        ColumnButton(Column::Two).click();
    }
    const QImage grab = GrabClient();
    const auto checkCardCornerPixels = [&](QPoint origin, bool bottomVisible, const char* what,
                                           int n) {
        for (const QPoint& corner : kCardCornerPixels) {
            if (corner.y() > 50 && !bottomVisible) {
                continue;
            }
            const std::vector<QPoint> pixels = DevicePixelsInside(origin + corner);
            ASSERT_FALSE(pixels.empty());
            for (const QPoint& device : pixels) {
                EXPECT_EQ(grab.pixel(device) | 0xFF000000u, kTableGreen)
                    << what << " " << n << " corner " << corner.x() << "," << corner.y();
            }
        }
    };
    // Row 7's cards show all four corners; the others only their top two.
    for (int slot = 0; slot < 21; ++slot) {
        checkCardCornerPixels(DesignedPlace(slot), slot % 7 == 6, "slot", slot);
    }
    checkCardCornerPixels(Window().Picture2().pos(), true, "reveal box", 0);
}

}  // namespace
}  // namespace quindle
