// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include "cards/pixel_canvas.h"

namespace quindle {

// Plain shapes for the larger pictures. Places and sizes are in half pixels, so that a shape
// can sit on a pixel's centre or between two pixels: pixel (x, y) has its centre at
// (2x + 1, 2y + 1). A pixel belongs to a shape when its centre does.

// Whether the half-pixel point lies inside the ellipse.
bool InEllipse(int px, int py, int centreX, int centreY, int radiusX, int radiusY);

void FillEllipse(PixelCanvas& canvas, int centreX, int centreY, int radiusX, int radiusY,
                 Colour colour);

// A straight stroke from (x0, y0) to (x1, y1), halfWidth to each side, with square ends.
void DrawStroke(PixelCanvas& canvas, int x0, int y0, int x1, int y1, int halfWidth, Colour colour);

}  // namespace quindle
