// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/card_backs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "base/fatal_check.h"
#include "cards/card_frame.h"
#include "cards/shapes.h"

namespace quindle {
namespace {

// Half-pixel coordinates of the card's middle (see shapes.h).
constexpr int kMiddleX = kCardWidth;
constexpr int kMiddleY = kCardHeight;

// Paints every pixel inside the outline with the colour that colourAt gives for it.
template <typename ColourAt>
void PaintField(PixelCanvas& card, ColourAt colourAt) {
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            if (InCardField(x, y)) {
                card.Set(x, y, colourAt(x, y));
            }
        }
    }
}

// A white card with a field of the colour inside a white margin.
PixelCanvas MarginedCard(Colour field) {
    constexpr int margin = 4;
    PixelCanvas card = BlankCard(Colour::White, Colour::White);
    card.FillRect(margin, margin, kCardWidth - 2 * margin, kCardHeight - 2 * margin, field);
    return card;
}

// Draws an ellipse and its mirror image across the card's middle column.
void FillEllipsePair(PixelCanvas& card, int centreX, int centreY, int radiusX, int radiusY,
                     Colour colour) {
    FillEllipse(card, centreX, centreY, radiusX, radiusY, colour);
    FillEllipse(card, 2 * kMiddleX - centreX, centreY, radiusX, radiusY, colour);
}

PixelCanvas DrawButterfly() {
    PixelCanvas card = BlankCard(Colour::Magenta, Colour::White);
    // Upper wings: a black rim, a yellow wing, an eye of red and blue, cyan spots at the edge.
    FillEllipsePair(card, 42, 66, 31, 35, Colour::Black);
    FillEllipsePair(card, 42, 66, 27, 31, Colour::Yellow);
    FillEllipsePair(card, 38, 60, 13, 13, Colour::Red);
    FillEllipsePair(card, 38, 60, 6, 6, Colour::Blue);
    FillEllipsePair(card, 22, 44, 4, 4, Colour::Cyan);
    FillEllipsePair(card, 20, 72, 4, 4, Colour::Cyan);
    FillEllipsePair(card, 44, 36, 4, 4, Colour::Cyan);
    // Lower wings: black rim, cyan wing, a blue eye with a green pupil.
    FillEllipsePair(card, 50, 126, 25, 27, Colour::Black);
    FillEllipsePair(card, 50, 126, 21, 23, Colour::Cyan);
    FillEllipsePair(card, 48, 130, 11, 11, Colour::Blue);
    FillEllipsePair(card, 48, 130, 5, 5, Colour::Green);
    FillEllipsePair(card, 34, 146, 4, 4, Colour::Red);
    // Body, head and antennae.
    FillEllipse(card, kMiddleX, 98, 5, 42, Colour::Black);
    FillEllipse(card, kMiddleX, 52, 6, 6, Colour::Black);
    DrawStroke(card, 69, 48, 50, 20, 1, Colour::Black);
    DrawStroke(card, 73, 48, 92, 20, 1, Colour::Black);
    FillEllipsePair(card, 50, 20, 3, 3, Colour::Black);
    return card;
}

// The 4 x 4 ordered-dither thresholds, 0..15.
constexpr std::array<std::array<int, 4>, 4> kBayer = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

// The brightness of the portrait at a pixel, 0 (black) to 64 (white).
int PortraitBrightness(int x, int y) {
    const int px = 2 * x + 1;
    const int py = 2 * y + 1;
    int brightness = 64;
    if (InEllipse(px, py, 71, 200, 56, 50)) {
        brightness = 14 + (py - 150) / 6;  // shoulders, darker at the top
    }
    if (InEllipse(px, py, 71, 84, 48, 60)) {
        // Hair, with a sheen on the upper left.
        const bool sheen = InEllipse(px, py, 52, 50, 16, 12);
        brightness = sheen ? 11 : 4 + std::abs(px - 71) / 12;
    }
    if (px >= 58 && px <= 84 && py >= 120 && py <= 156) {
        brightness = 30;  // neck
    }
    if (InEllipse(px, py, 71, 98, 34, 44)) {
        // The face, lit from the upper left.
        const int dx = px - 62;
        const int dy = py - 86;
        brightness = std::max(34, 62 - (dx * dx + dy * dy) / 80);
    }
    for (const int eyeX : {56, 86}) {
        if (InEllipse(px, py, eyeX, 92, 10, 5)) {
            brightness = 64;
        }
        if (InEllipse(px, py, eyeX, 92, 4, 4)) {
            brightness = 10;  // iris
        }
        if (InEllipse(px, py, eyeX, 92, 2, 2)) {
            brightness = 0;  // pupil
        }
        if ((py == 81 || py == 83) && std::abs(px - eyeX) <= 10) {
            brightness = 4;  // brow
        }
    }
    if (px >= 74 && px <= 76 && py >= 96 && py <= 112) {
        brightness = 40;  // the shadow of the nose
    }
    if (InEllipse(px, py, 71, 115, 7, 3)) {
        brightness = 28;  // nostrils
    }
    if (InEllipse(px, py, 71, 128, 13, 5)) {
        brightness = py < 128 ? 18 : 30;  // the lips, the upper in shadow
    }
    return brightness;
}

PixelCanvas DrawPortrait() {
    PixelCanvas card = BlankCard(Colour::White, Colour::White);
    constexpr std::array<Colour, 5> tones = {Colour::Black, Colour::DarkRed, Colour::Red,
                                             Colour::Yellow, Colour::White};
    PaintField(card, [&](int x, int y) {
        const int brightness = PortraitBrightness(x, y);
        const int step = brightness / 16;
        if (step >= 4) {
            return tones[4];
        }
        const bool upper = brightness % 16 >
                           kBayer[static_cast<std::size_t>(y % 4)][static_cast<std::size_t>(x % 4)];
        return tones[static_cast<std::size_t>(step + (upper ? 1 : 0))];
    });
    return card;
}

// How many steps z = z * z + c takes to leave the circle of radius 2, up to a limit; fixed
// point with 20 fractional bits.
int EscapeSteps(std::int64_t re, std::int64_t im, int limit) {
    constexpr int shift = 20;
    constexpr std::int64_t escape = std::int64_t{4} << (2 * shift);
    std::int64_t zr = 0;
    std::int64_t zi = 0;
    for (int step = 0; step < limit; ++step) {
        const std::int64_t rr = zr * zr;
        const std::int64_t ii = zi * zi;
        if (rr + ii > escape) {
            return step;
        }
        zi = ((2 * zr * zi) >> shift) + im;
        zr = ((rr - ii) >> shift) + re;
    }
    return limit;
}

PixelCanvas DrawFractal() {
    PixelCanvas card = MarginedCard(Colour::DarkBlue);
    constexpr int limit = 48;
    constexpr std::array<Colour, 6> bands = {Colour::Cyan,    Colour::Yellow, Colour::Red,
                                             Colour::Magenta, Colour::White,  Colour::Blue};
    // The oval in half pixels; inside it the set stands upright, its point at the top.
    constexpr int radiusX = 56;
    constexpr int radiusY = 80;
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            if (!InEllipse(2 * x + 1, 2 * y + 1, kMiddleX, kMiddleY, radiusX, radiusY)) {
                continue;
            }
            // The set's middle, -0.75, in the oval's middle; 22 pixels to one.
            const std::int64_t re = ((2 * y + 1 - kMiddleY) * (1 << 20)) / 44 - (3 << 20) / 4;
            const std::int64_t im = ((2 * x + 1 - kMiddleX) * (1 << 20)) / 44;
            const int steps = EscapeSteps(re, im, limit);
            Colour colour = Colour::DarkBlue;
            if (steps < 4) {
                colour = steps % 2 == 0 ? Colour::Green : Colour::DarkYellow;
            } else if (steps < limit) {
                colour = bands[static_cast<std::size_t>(steps - 4) % bands.size()];
            }
            card.Set(x, y, colour);
        }
    }
    return card;
}

PixelCanvas DrawSmilingFace() {
    PixelCanvas card = MarginedCard(Colour::Blue);
    FillEllipse(card, kMiddleX, kMiddleY, 52, 52, Colour::Black);
    FillEllipse(card, kMiddleX, kMiddleY, 49, 49, Colour::Yellow);
    FillEllipsePair(card, 55, 78, 6, 10, Colour::Black);
    // The smile: the lower part of a ring.
    for (int y = kCardHeight / 2 + 2; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            const int px = 2 * x + 1;
            const int py = 2 * y + 1;
            if (InEllipse(px, py, kMiddleX, kMiddleY - 4, 32, 32) &&
                !InEllipse(px, py, kMiddleX, kMiddleY - 4, 27, 27)) {
                card.Set(x, y, Colour::Black);
            }
        }
    }
    return card;
}

PixelCanvas DrawGreyWeave() {
    PixelCanvas card = BlankCard(Colour::White, Colour::White);
    PaintField(card, [](int x, int y) {
        // Diagonal bands of two half-black dithers: single pixels and pairs of pixels.
        const bool fineBand = (x + y) / 6 % 2 == 0;
        const bool black = fineBand ? (x + y) % 2 == 0 : (x / 2 + y / 2) % 2 == 0;
        return black ? Colour::Black : Colour::White;
    });
    return card;
}

PixelCanvas DrawLattice() {
    PixelCanvas card = BlankCard(Colour::DarkRed, Colour::White);
    PaintField(card, [](int x, int y) {
        // A grid of six-pixel cells, its lines broken into dashes that stop short of crossing.
        const int u = (x + 2) % 6;
        const int v = (y + 1) % 6;
        const bool across = v == 0 && u >= 1 && u <= 4;
        const bool down = u == 0 && v >= 2;
        return across || down ? Colour::Yellow : Colour::DarkRed;
    });
    return card;
}

}  // namespace

PixelCanvas DrawCardBack(CardBack back) {
    switch (back) {
        case CardBack::Butterfly:
            return DrawButterfly();
        case CardBack::Portrait:
            return DrawPortrait();
        case CardBack::Fractal:
            return DrawFractal();
        case CardBack::SmilingFace:
            return DrawSmilingFace();
        case CardBack::GreyWeave:
            return DrawGreyWeave();
        case CardBack::Lattice:
            return DrawLattice();
    }
    FatalError();
}

}  // namespace quindle
