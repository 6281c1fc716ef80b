// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <memory>
#include <string_view>

#include "about/about_ml.h"
#include "tests/about/recording_link_opener.h"
#include "tests/support/about_place.h"

namespace quindle {

// An About box loaded for a plain owner window and shown without blocking, so that a test can
// drive it; its links go to a recording opener.
class AboutBoxTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    AboutML& Box() { return *box_; }
    QWidget& Owner() { return *owner_; }
    RecordingLinkOpener& Opener() { return opener_; }
    CaptionLabel& Label(std::string_view name) { return box_->Label(name); }

    // Moves the pointer there through the window system, with no button held.
    void MoveTo(AboutPlace place);
    // Moves the pointer one pixel to the right, staying over what it is over.
    void Nudge();
    // Presses the left button where the pointer is and releases it there.
    void ClickHere();

    bool Underlined(std::string_view label) { return Label(label).font().underline(); }

private:
    QPoint PointInBox(AboutPlace place);

    std::unique_ptr<QWidget> owner_;
    RecordingLinkOpener opener_;
    std::unique_ptr<AboutML> box_;
    QPoint pointer_;
    QWindow* pointerWindow_ = nullptr;
};

}  // namespace quindle
