// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/frame_placement.h"

#include <algorithm>

namespace quindle {
namespace {

// The start of a length centred on [targetStart, targetStart + targetLength), moved inside
// [availableStart, availableStart + availableLength) as far as it fits.
int CentredStart(int length, int targetStart, int targetLength, int availableStart,
                 int availableLength) {
    const int centred = targetStart + (targetLength - length) / 2;
    const int last = availableStart + availableLength - length;
    return last < availableStart ? availableStart : std::clamp(centred, availableStart, last);
}

}  // namespace

QPoint CentredFrameTopLeft(QSize frame, const QRect& target, const QRect& available) {
    return {
        CentredStart(frame.width(), target.x(), target.width(), available.x(), available.width()),
        CentredStart(frame.height(), target.y(), target.height(), available.y(),
                     available.height())};
}

}  // namespace quindle
