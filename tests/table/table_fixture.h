// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/card_number.h"
#include "engine/column.h"
#include "engine/trick.h"
#include "platform/picture_box.h"
#include "table/form1.h"
#include "tests/support/scripted_random.h"

namespace quindle {

// A main window playing the trick on a scripted random sequence drawn from a seed, started as
// the program starts it.
class TableTest : public testing::Test {
protected:
    void TearDown() override;

    // Starts the program: Main shows the window and deals the first trick.
    void Start(std::uint32_t seed = 7);

    Form1& Window() { return *form1_; }
    Trick& TheTrick() { return *trick_; }
    QPushButton& ButtonOf(Button button) { return form1_->ButtonControl(button); }
    QPushButton& ColumnButton(Column column);

    // The card a box shows, read from its pixels; nothing when it shows none.
    static std::optional<CardNumber> CardShownBy(const PictureBox& box);
    // The 21 cards the table shows, by slot.
    std::array<CardNumber, 21> CardsOnTable() const;
    // The column (1..3) in which the table shows the card.
    Column ColumnShowing(CardNumber card) const;

    // What the window shows on screen, at its device-pixel ratio: painted at the call, so it
    // holds every change made before it without waiting for the event loop.
    QImage GrabClient() const;

private:
    ScriptedRandom random_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Trick> trick_;
};

}  // namespace quindle
