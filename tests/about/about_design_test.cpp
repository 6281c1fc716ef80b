// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <algorithm>
#include <ostream>
#include <string>

#include "product_info.h"
#include "tests/about/about_box_fixture.h"

namespace quindle {
namespace {

using AboutWindowTest = AboutBoxTest;

TEST_F(AboutWindowTest, IsAFixedToolWindowOfItsOwnerWithACloseButtonOnly) {
    EXPECT_EQ(Box().windowTitle(), QStringLiteral(" About"));
    EXPECT_EQ(Box().parentWidget(), &Owner());
    const Qt::WindowFlags flags = Box().windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    for (const Qt::WindowType absent : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(absent)) << "flag 0x" << std::hex << absent;
    }
    // 4968 x 3396 twips, rounded up to whole pixels.
    EXPECT_EQ(Box().size(), QSize(332, 227));
    EXPECT_EQ(Box().minimumSize(), Box().maximumSize());
}

TEST_F(AboutWindowTest, IsCentredOnItsOwner) {
    const QPoint offset = Box().frameGeometry().center() - Owner().frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 1) << offset.x() << "," << offset.y();
}

TEST_F(AboutWindowTest, OnlyOkCanTakeTheFocusAndItHasItAsTheDefaultButton) {
    auto& ok = Box().Control<QPushButton>("cmdOK");
    EXPECT_EQ(ok.text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok.isDefault());
    EXPECT_EQ(Box().focusWidget(), &ok);
    for (const QWidget* child : Box().findChildren<QWidget*>()) {
        if (child != &ok) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
}

TEST_F(AboutWindowTest, ThePointerIsTheArrowEverywhere) {
    EXPECT_EQ(Box().cursor().shape(), Qt::ArrowCursor);
    for (const QWidget* child : Box().findChildren<QWidget*>()) {
        EXPECT_EQ(child->cursor().shape(), Qt::ArrowCursor) << child->objectName().toStdString();
    }
}

TEST_F(AboutWindowTest, TheBoxTheFrameAndTheLabelsShareTheButtonFace) {
    const QColor buttonFace = Box().palette().color(QPalette::Active, QPalette::Button);
    EXPECT_EQ(Box().palette().color(QPalette::Window), buttonFace);
    const auto& frame = Box().Control<QGroupBox>("Frame1");
    EXPECT_TRUE(frame.title().isEmpty());
    const CaptionLabel& title = Label("Label8");
    const QImage shown = Box().grab().toImage();
    const struct {
        const char* where;
        QPoint point;
    } samples[] = {
        {"box", QPoint(2, 2)},
        {"frame", frame.mapTo(&Box(), QPoint(8, frame.height() - 8))},
        {"label beyond its text", title.mapTo(&Box(), QPoint(title.width() - 4, 4))},
    };
    for (const auto& sample : samples) {
        EXPECT_EQ(shown.pixelColor(sample.point), buttonFace) << sample.where;
    }
}

// Places as designed, in pixels from the top-left corner of the container's client area: the
// design's twips (below) to the nearest pixel at 15 twips to the pixel.
struct PlaceCase {
    const char* control;
    const char* container;  // empty: the box itself
    int left, top, width, height;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.control; }
};

class AboutPlacesTest : public AboutBoxTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(AboutPlacesTest, ControlSitsAtItsDesignedPlaceInItsContainer) {
    const PlaceCase& place = GetParam();
    const auto& control = Box().Control<QWidget>(place.control);
    const QWidget* container = *place.container == '\0' ? static_cast<QWidget*>(&Box())
                                                        : &Box().Control<QWidget>(place.container);
    EXPECT_EQ(control.parentWidget(), container);
    EXPECT_EQ(control.geometry(), QRect(place.left, place.top, place.width, place.height));
    EXPECT_TRUE(control.isVisible());
}

// In twips: Frame1 240, 120, 4455, 2535; cmdOK 1680, 2880, 1575, 375; Label8 1200, 240, 2532,
// 612; Label3 1080, 960, 2172, 252; Label1 1080, 1320, 2175, 255; Label2 840, 1800, 615, 255;
// Label9 1560, 1800, 2415, 255; Label6 960, 2040, 495, 255; Label10 1560, 2040, 1335, 255.
INSTANTIATE_TEST_SUITE_P(AsDesigned, AboutPlacesTest,
                         testing::Values(PlaceCase{"Frame1", "", 16, 8, 297, 169},
                                         PlaceCase{"cmdOK", "", 112, 192, 105, 25},
                                         PlaceCase{"Label8", "Frame1", 80, 16, 169, 41},
                                         PlaceCase{"Label3", "Frame1", 72, 64, 145, 17},
                                         PlaceCase{"Label1", "Frame1", 72, 88, 145, 17},
                                         PlaceCase{"Label2", "Frame1", 56, 120, 41, 17},
                                         PlaceCase{"Label9", "Frame1", 104, 120, 161, 17},
                                         PlaceCase{"Label6", "Frame1", 64, 136, 33, 17},
                                         PlaceCase{"Label10", "Frame1", 104, 136, 89, 17}),
                         [](const auto& info) { return std::string(info.param.control); });

// What each label shows and how, once the box has loaded.
struct LabelCase {
    const char* label;
    QString text;
    int fontPixels;  // the design's points at 96 dpi
    bool linkBlue;
    Qt::Alignment alignment;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.label; }
};

class AboutLabelsTest : public AboutBoxTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(AboutLabelsTest, ShowsItsTextInItsFontAndColours) {
    const LabelCase& expected = GetParam();
    const CaptionLabel& label = Label(expected.label);
    EXPECT_EQ(label.text(), expected.text);
    EXPECT_EQ(label.font().pixelSize(), expected.fontPixels);
    EXPECT_FALSE(label.font().bold());
    EXPECT_FALSE(label.font().underline());
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, expected.alignment);
    const QPalette& palette = label.palette();
    EXPECT_TRUE(label.autoFillBackground());
    EXPECT_EQ(palette.color(QPalette::Window), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(palette.color(QPalette::WindowText),
              expected.linkBlue ? QColor(0, 0, 192)
                                : palette.color(QPalette::Active, QPalette::ButtonText));
}

TEST_P(AboutLabelsTest, TextFitsItsFixedSizeLabel) {
    const CaptionLabel& label = Label(GetParam().label);
    const QFontMetrics metrics(label.font());
    // The settings' texts come from the build's cache, which keeps the values it was first
    // configured with.
    const std::string text = label.text().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(label.text()), label.width()) << text;
    // The ink too: a glyph may reach past its advance.
    EXPECT_LT(metrics.boundingRect(label.text()).right(), label.width()) << text;
    EXPECT_LE(metrics.height(), label.height()) << text;
}

const QString kCopyright = QString::fromUtf8(product::kCopyright);
const QString kSite = QString::fromUtf8(product::kSiteText);
const QString kEmail = QString::fromUtf8(product::kEmail);

INSTANTIATE_TEST_SUITE_P(
    AfterLoading, AboutLabelsTest,
    testing::Values(LabelCase{"Label8", QStringLiteral("Quindle"), 31, false, Qt::AlignLeft},
                    LabelCase{"Label3", QStringLiteral("Version 1.00"), 11, false, Qt::AlignLeft},
                    LabelCase{"Label1", kCopyright, 13, false, Qt::AlignLeft},
                    LabelCase{"Label2", QStringLiteral("Website:"), 11, false, Qt::AlignLeft},
                    LabelCase{"Label9", kSite, 11, true, Qt::AlignLeft},
                    LabelCase{"Label6", QStringLiteral("Email:"), 11, false, Qt::AlignRight},
                    LabelCase{"Label10", kEmail, 11, true, Qt::AlignLeft}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AboutWindowTest, LinksAreDrawnInLinkBlue) {
    for (const char* link : {"Label9", "Label10"}) {
        const QImage shown = Label(link).grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Smoothed edges blend the text with the background; black text would stay grey.
        int blue = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                blue += pixel.blue() - std::max(pixel.red(), pixel.green()) > 96 ? 1 : 0;
            }
        }
        EXPECT_GT(blue, 0) << link;
    }
}

}  // namespace
}  // namespace quindle
