// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QIcon>
#include <cstdint>
#include <span>
#include <vector>

namespace quindle {

// One square picture of an icon: its side and its runs of ARGB32 pixels, alpha not
// premultiplied, as PNG files and X11's icon property hold them (base/run_length.h). The runs
// outlive every use of the picture (the program's resources).
struct RunLengthPicture {
    int size;
    std::span<const std::uint8_t> runs;
};

// An icon of the pictures, each made when it is asked for. Precondition: pictures is not empty
// and is ordered by size, smallest first; runs that do not hold their picture's rows end the
// program when the picture is made.
QIcon RunLengthIcon(std::vector<RunLengthPicture> pictures);

}  // namespace quindle
