// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/suit_shapes.h"

#include <cstdint>
#include <cstdlib>

#include "engine/fatal_check.h"

namespace quindle {
namespace {

constexpr int kSamples = 4;  // per pixel and axis

bool InCircle(int u, int v, int centreU, int centreV, int radius) {
    const std::int64_t du = u - centreU;
    const std::int64_t dv = v - centreV;
    return du * du + dv * dv <= std::int64_t{radius} * radius;
}

// Two round lobes that run into a point: the heart, and upside down the body of the spade.
bool InHeart(int u, int v) {
    if (InCircle(std::abs(u), v, 500, -480, 530)) {
        return true;
    }
    return v >= -480 && std::abs(u) * 3 <= (1024 - v) * 2;
}

bool InStem(int u, int v, int top) {
    if (v < top || v > 1024) {
        return false;
    }
    // A thin stem that flares into a foot.
    const int flare = (v - top) * (v - top) / (1024 - top);
    return std::abs(u) <= 60 + flare * 3 / 5;
}

bool InSpade(int u, int v) {
    // The body is a heart turned upside down and squeezed into the upper part of the box.
    constexpr int bodyBottom = 420;
    const int bodyV = 1024 - (v + 1024) * 2048 / (bodyBottom + 1024);
    return (v <= bodyBottom && InHeart(u, bodyV)) || InStem(u, v, 150);
}

bool InClub(int u, int v) {
    const int radius = 460;
    return InCircle(u, v, 0, -560, radius) || InCircle(std::abs(u), v, 540, 140, radius) ||
           InCircle(u, v, 0, 0, 300) || InStem(u, v, 100);
}

bool InDiamond(int u, int v) {
    return std::abs(u) + std::abs(v) <= 1024;
}

}  // namespace

bool InsideSuitShape(Suit suit, int u, int v) {
    switch (suit) {
        case Suit::Spades:
            return InSpade(u, v);
        case Suit::Hearts:
            return InHeart(u, v);
        case Suit::Clubs:
            return InClub(u, v);
        case Suit::Diamonds:
            return InDiamond(u, v);
    }
    FatalError();
}

void FillSuitShape(PixelCanvas& canvas, Suit suit, int left, int top, int width, int height,
                   Colour colour) {
    FatalCheck(width > 0 && height > 0);
    // Sample coordinates are in 1/(2 * kSamples) pixel, counted from the box's centre.
    const int halfWidth = width * kSamples;
    const int halfHeight = height * kSamples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int covered = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    const int sx = (x * kSamples + i) * 2 + 1 - halfWidth;
                    const int sy = (y * kSamples + j) * 2 + 1 - halfHeight;
                    covered += InsideSuitShape(suit, sx * 1024 / halfWidth, sy * 1024 / halfHeight);
                }
            }
            if (covered * 2 > kSamples * kSamples) {
                canvas.Plot(left + x, top + y, colour);
            }
        }
    }
}

}  // namespace quindle
