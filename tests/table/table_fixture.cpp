// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/table/table_fixture.h"

#include <QTest>

#include "table/card_images.h"
#include "tests/support/column_buttons.h"
#include "tests/support/seeded_sequence.h"

namespace quindle {
namespace {

bool SameOutsideCorners(const QImage& shown, const QImage& picture) {
    if (shown.size() != picture.size()) {
        return false;
    }
    // The rounded corners differ from the picture by design; everything inside the outline
    // must be the picture's.
    for (int y = 2; y < picture.height() - 2; ++y) {
        for (int x = 2; x < picture.width() - 2; ++x) {
            if (shown.pixel(x, y) != picture.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void TableTest::TearDown() {
    trick_.reset();
    form1_.reset();
}

void TableTest::Start(std::uint32_t seed) {
    // Enough values for a few dozen tricks.
    random_.Append(SeededSequence(static_cast<float>(seed), 115 * 40));
    form1_ = std::make_unique<Form1>();
    trick_ = std::make_unique<Trick>(*form1_, random_);
    form1_->RouteEventsTo(*trick_);
    trick_->Main();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1_.get()));
}

QPushButton& TableTest::ColumnButton(Column column) {
    return ButtonOf(quindle::ButtonOf(column).button);
}

std::optional<CardNumber> TableTest::CardShownBy(const PictureBox& box) {
    const QImage shown = box.Image().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) {
        return std::nullopt;
    }
    for (CardNumber card = kFirstPlayingCard; card <= kLastPlayingCard; ++card) {
        if (SameOutsideCorners(shown, CardPicture(card).convertToFormat(QImage::Format_RGB32))) {
            return card;
        }
    }
    return std::nullopt;
}

std::array<CardNumber, 21> TableTest::CardsOnTable() const {
    std::array<CardNumber, 21> cards{};
    for (int slot = 0; slot < 21; ++slot) {
        cards[static_cast<std::size_t>(slot)] = CardShownBy(form1_->Picture1()[slot]).value_or(0);
    }
    return cards;
}

Column TableTest::ColumnShowing(CardNumber card) const {
    const std::array<CardNumber, 21> cards = CardsOnTable();
    for (int slot = 0; slot < 21; ++slot) {
        if (cards[static_cast<std::size_t>(slot)] == card) {
            return static_cast<Column>(slot / 7 + 1);
        }
    }
    return Column::None;
}

QImage TableTest::GrabClient() const {
    return form1_->Client().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace quindle
