// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/about/about_box_fixture.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace quindle {
namespace {

QPoint CentreIn(const QWidget& control, const QWidget& box) {
    return control.mapTo(&box, control.rect().center());
}

}  // namespace

void AboutBoxTest::SetUp() {
    owner_ = std::make_unique<QWidget>();
    owner_->setFixedSize(640, 480);
    owner_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    box_ = std::make_unique<AboutML>(*owner_, QStringLiteral("1.00"), opener_);
    box_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box_.get()));
}

void AboutBoxTest::TearDown() {
    box_.reset();
    owner_.reset();
}

QPoint AboutBoxTest::PointInBox(AboutPlace place) {
    const auto& frame = box_->Control<QGroupBox>("Frame1");
    switch (place) {
        case AboutPlace::Background:
            // Left of "OK", below the frame.
            return {4, box_->height() - 4};
        case AboutPlace::Frame1:
            // Inside the frame's border, below the mail row and left of the labels.
            return frame.mapTo(box_.get(), QPoint(8, frame.height() - 8));
        case AboutPlace::cmdOK:
            return CentreIn(box_->Control<QPushButton>("cmdOK"), *box_);
        case AboutPlace::Owner:
        case AboutPlace::Nowhere:
            break;
        default:
            return CentreIn(Label(NameOf(place)), *box_);
    }
    ADD_FAILURE() << "no point in the box for " << NameOf(place);
    return {};
}

void AboutBoxTest::MoveTo(AboutPlace place) {
    if (place == AboutPlace::Owner) {
        // The owner's top-left corner, which the centred box does not cover.
        pointerWindow_ = owner_->windowHandle();
        pointer_ = QPoint(5, 5);
    } else {
        pointerWindow_ = box_->windowHandle();
        pointer_ = PointInBox(place);
    }
    QTest::mouseMove(pointerWindow_, pointer_);
}

void AboutBoxTest::Nudge() {
    ASSERT_NE(pointerWindow_, nullptr) << "move the pointer first";
    pointer_ += QPoint(1, 0);
    QTest::mouseMove(pointerWindow_, pointer_);
}

void AboutBoxTest::ClickHere() {
    ASSERT_NE(pointerWindow_, nullptr) << "move the pointer first";
    QTest::mouseClick(pointerWindow_, Qt::LeftButton, {}, pointer_);
}

}  // namespace quindle
