// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/shapes.h"

#include <cstdint>

namespace quindle {

// Paints shapes by testing the centre of each canvas pixel against an exact integer inequality.
// The loops run over the canvas and not over the shape, so parts beyond the edge are simply not
// visited and Set is enough.
bool InEllipse(int px, int py, int centreX, int centreY, int radiusX, int radiusY) {
    const std::int64_t dx = px - centreX;
    const std::int64_t dy = py - centreY;
    const std::int64_t rx = radiusX;
    const std::int64_t ry = radiusY;
    // The ellipse equation multiplied out, which avoids division and counts the rim as inside. The
    // products are of fourth degree, hence the 64-bit values.
    return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
}

void FillEllipse(PixelCanvas& canvas, int centreX, int centreY, int radiusX, int radiusY,
                 Colour colour) {
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            if (InEllipse(2 * x + 1, 2 * y + 1, centreX, centreY, radiusX, radiusY)) {
                canvas.Set(x, y, colour);
            }
        }
    }
}

void DrawStroke(PixelCanvas& canvas, int x0, int y0, int x1, int y1, int halfWidth, Colour colour) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t lengthSquared = dx * dx + dy * dy;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const std::int64_t px = 2 * x + 1 - x0;
            const std::int64_t py = 2 * y + 1 - y0;
            // Both products carry a factor of the stroke's length, so the limits are scaled to
            // match and no square root is needed. From (0, 0) to (10, 0) with halfWidth 2, centre
            // (3, 1) gives along 30 and across -10, and 100 <= 400 puts it inside; (3, 3) gives
            // 900 and stays out.
            const std::int64_t along = px * dx + py * dy;
            const std::int64_t across = px * dy - py * dx;
            if (along >= 0 && along <= lengthSquared &&
                across * across <= std::int64_t{halfWidth} * halfWidth * lengthSquared) {
                canvas.Set(x, y, colour);
            }
        }
    }
}

}  // namespace quindle
