// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/card_reader.h"

#include <cstring>

#include "table/card_images.h"

namespace quindle {
namespace {

// Rounding the corners paints the two top and the two bottom rows' outer pixels; the rows in
// between are the picture's own.
constexpr int kFirstRow = 2;
constexpr int kLastRow = kCardHeight - 3;

bool IsCardSized(const QImage& image) {
    return image.width() == kCardWidth && image.height() == kCardHeight &&
           image.format() == QImage::Format_RGB32;
}

std::size_t HashOfRows(const QImage& image) {
    std::size_t hash = 0;
    for (int y = kFirstRow; y <= kLastRow; ++y) {
        hash =
            qHashBits(image.constScanLine(y), static_cast<std::size_t>(image.bytesPerLine()), hash);
    }
    return hash;
}

bool SameRows(const QImage& a, const QImage& b) {
    for (int y = kFirstRow; y <= kLastRow; ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y),
                        static_cast<std::size_t>(a.width()) * 4) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

CardReader::CardReader() {
    for (CardNumber card = kFirstPlayingCard; card <= kLastPlayingCard; ++card) {
        QImage& picture = pictures_[static_cast<std::size_t>(card)];
        picture = CardPicture(card).convertToFormat(QImage::Format_RGB32);
        byHash_.insert(HashOfRows(picture), card);
    }
}

std::optional<CardNumber> CardReader::CardShownBy(const PictureBox& box) {
    const QImage& image = box.Image();
    Seen& seen = seen_[&box];
    // An image's key changes with every change of its pixels.
    if (seen.imageKey != image.cacheKey() || image.isNull()) {
        seen = {.imageKey = image.cacheKey(), .card = Identify(image)};
    }
    return seen.card;
}

std::optional<CardNumber> CardReader::Identify(const QImage& image) const {
    if (!IsCardSized(image)) {
        return std::nullopt;
    }
    const auto found = byHash_.constFind(HashOfRows(image));
    if (found == byHash_.constEnd()) {
        return std::nullopt;
    }
    // A hash could collide; the rows themselves decide.
    if (!SameRows(image, pictures_[static_cast<std::size_t>(*found)])) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace quindle
