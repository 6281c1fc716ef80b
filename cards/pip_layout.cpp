// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/pip_layout.h"

#include <cstddef>
#include <vector>

#include "base/fatal_check.h"
#include "cards/card_frame.h"
#include "cards/suit_signs.h"

namespace quindle {
namespace {

// Pip centres: columns in pixels, rows in half pixels (the card's middle, 47.5, is 95).
enum PipColumn : int { kLeft = 20, kCentre = 35, kRight = 50 };
enum PipRow : int {
    kTop = 29,       // also the first of four rows
    kUpperTen = 51,  // between the first and second of four rows
    kSecond = 73,
    kUpperSeven = 62,  // between the top and the middle
    kMiddle = 95,
};

struct Pip {
    int column;
    int row;
};

// The pips of the upper half and the middle; every pip above the middle has a turned twin
// below it, except the seven's upper centre pip.
std::vector<Pip> UpperPips(int count) {
    switch (count) {
        case 2:
            return {{kCentre, kTop}};
        case 3:
            return {{kCentre, kTop}, {kCentre, kMiddle}};
        case 4:
            return {{kLeft, kTop}, {kRight, kTop}};
        case 5:
            return {{kLeft, kTop}, {kRight, kTop}, {kCentre, kMiddle}};
        case 6:
        case 7:
        case 8: {
            std::vector<Pip> pips = {
                {kLeft, kTop}, {kRight, kTop}, {kLeft, kMiddle}, {kRight, kMiddle}};
            if (count >= 7) {
                pips.push_back({kCentre, kUpperSeven});
            }
            return pips;
        }
        case 9:
            return {{kLeft, kTop},
                    {kRight, kTop},
                    {kLeft, kSecond},
                    {kRight, kSecond},
                    {kCentre, kMiddle}};
        case 10:
            return {{kLeft, kTop},
                    {kRight, kTop},
                    {kLeft, kSecond},
                    {kRight, kSecond},
                    {kCentre, kUpperTen}};
        default:
            FatalError();
    }
}

void DrawPip(PixelCanvas& card, const Sprite& pip, Colour ink, Pip place, bool turned) {
    const int left = place.column - pip.Width() / 2;
    const int top = (place.row - pip.Height() + 1) / 2;
    if (!turned) {
        pip.DrawOn(card, left, top, ink);
        return;
    }
    pip.DrawOn(card, kCardWidth - pip.Width() - left, kCardHeight - pip.Height() - top, ink,
               Orientation::HalfTurn);
}

}  // namespace

void DrawPips(PixelCanvas& card, Suit suit, int count) {
    FatalCheck(count >= 2 && count <= 10);
    const Sprite& pip = SuitSign(suit, SuitSize::Pip);
    const Colour ink = SuitColour(suit);
    for (const Pip place : UpperPips(count)) {
        DrawPip(card, pip, ink, place, false);
        const bool hasTwin = place.row != kMiddle && !(count == 7 && place.row == kUpperSeven);
        if (hasTwin) {
            DrawPip(card, pip, ink, place, true);
        }
    }
}

}  // namespace quindle
