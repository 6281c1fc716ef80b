// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QHash>
#include <QImage>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/card_number.h"
#include "platform/picture_box.h"

namespace quindle {

// Tells which playing card a picture box shows, from the pixels of its persistent image, as a
// person would by looking. Fast enough to read the whole table after every action: each
// picture is looked up once, by a hash of its rows, and remembered until the box's image
// changes.
class CardReader {
public:
    CardReader();

    // The playing card the box shows, or nothing: no picture, or a picture that is not one of
    // the 52 (with the corners aside, which the table paints green).
    std::optional<CardNumber> CardShownBy(const PictureBox& box);

private:
    struct Seen {
        std::int64_t imageKey = 0;
        std::optional<CardNumber> card;
    };

    std::optional<CardNumber> Identify(const QImage& image) const;

    std::array<QImage, kLastPlayingCard + 1> pictures_;
    QHash<std::size_t, CardNumber> byHash_;
    QHash<const PictureBox*, Seen> seen_;
};

}  // namespace quindle
