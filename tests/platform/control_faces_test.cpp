// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// Design buttons keep pictures of the faces they showed. Whatever they went through, a face must
// be what a plain Qt control of the same settings paints afresh: a picture kept for a look that
// has changed since shows a stale face. And a control that Qt treats as opaque must paint every
// one of its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/design_button.h"

namespace quindle {
namespace {

constexpr QRgb kContainerGreen = qRgb(0, 128, 0);

// A container of the table's kind: a plain background of its own colour.
std::unique_ptr<QWidget> Container() {
    auto container = std::make_unique<QWidget>();
    QPalette palette = container->palette();
    palette.setColor(QPalette::Window, QColor(kContainerGreen));
    container->setPalette(palette);
    container->setAutoFillBackground(true);
    container->resize(200, 60);
    return container;
}

QImage Face(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A step done to both controls alike, and its name for the failure message.
template <class Control>
struct Step {
    std::string name;
    std::function<void(Control&)> apply;
};

template <class Kept, class Plain, class Common>
void ExpectSameFacesThrough(Kept& kept, Plain& plain, const std::vector<Step<Common>>& steps) {
    EXPECT_EQ(Face(kept), Face(plain)) << "at first";
    for (const Step<Common>& step : steps) {
        step.apply(kept);
        step.apply(plain);
        EXPECT_EQ(Face(kept), Face(plain)) << "after " << step.name;
    }
}

TEST(ControlFaces, ButtonShowsWhatAPlainButtonPaints) {
    auto keptContainer = Container();
    auto plainContainer = Container();
    DesignButton kept(QStringLiteral("Column 1"), keptContainer.get());
    QPushButton plain(QStringLiteral("Column 1"), plainContainer.get());
    for (QPushButton* button : {static_cast<QPushButton*>(&kept), &plain}) {
        button->setGeometry(10, 10, 71, 29);
    }
    keptContainer->show();
    plainContainer->show();
    // The style under which the button keeps pictures of its faces.
    ASSERT_EQ(kept.style()->name().toLower(), QStringLiteral("fusion"));

    const auto font = [](int pixelSize, bool bold) {
        QFont font = QApplication::font();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        return font;
    };
    ExpectSameFacesThrough(
        kept, plain,
        std::vector<Step<QPushButton>>{
            {"a press", [](QPushButton& b) { b.setDown(true); }},
            {"the release", [](QPushButton& b) { b.setDown(false); }},
            {"becoming the default button", [](QPushButton& b) { b.setDefault(true); }},
            {"a press of the default button", [](QPushButton& b) { b.setDown(true); }},
            {"its release", [](QPushButton& b) { b.setDown(false); }},
            {"disabling", [](QPushButton& b) { b.setEnabled(false); }},
            {"enabling", [](QPushButton& b) { b.setEnabled(true); }},
            {"a new caption", [](QPushButton& b) { b.setText(QStringLiteral("Deal")); }},
            {"the first caption again",
             [](QPushButton& b) { b.setText(QStringLiteral("Column 1")); }},
            {"a larger bold font", [&](QPushButton& b) { b.setFont(font(16, true)); }},
            {"a smaller font", [&](QPushButton& b) { b.setFont(font(9, false)); }},
            {"a wider button", [](QPushButton& b) { b.resize(90, 29); }},
            {"new colours",
             [](QPushButton& b) {
                 QPalette palette = b.palette();
                 palette.setColor(QPalette::ButtonText, Qt::red);
                 palette.setColor(QPalette::Button, Qt::yellow);
                 b.setPalette(palette);
             }},
        });
}

// Qt paints nothing beneath an opaque control, so what it leaves unpainted shows whatever was
// there before: drawn onto magenta without a background, no magenta may remain, and the corner
// shows the container's colour.
void ExpectEveryPixelPainted(QWidget& control) {
    ASSERT_TRUE(control.autoFillBackground() || control.testAttribute(Qt::WA_OpaquePaintEvent));
    // Twice: the second paint shows the kept picture.
    for (int paint = 0; paint < 2; ++paint) {
        QPixmap target(control.size());
        target.fill(Qt::magenta);
        control.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage image = target.toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(image.pixel(0, 0), kContainerGreen) << "paint " << paint;
        int magenta = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                magenta += image.pixel(x, y) == qRgb(255, 0, 255) ? 1 : 0;
            }
        }
        EXPECT_EQ(magenta, 0) << "paint " << paint;
    }
}

TEST(ControlFaces, OpaqueControlsPaintEveryPixel) {
    auto container = Container();
    DesignButton button(QStringLiteral("Column 3"), container.get());
    button.setGeometry(10, 10, 71, 29);
    button.setDefault(true);
    container->show();

    {
        SCOPED_TRACE("button");
        ExpectEveryPixelPainted(button);
    }
}

}  // namespace
}  // namespace quindle
