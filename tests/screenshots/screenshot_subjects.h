// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QDir>

namespace quindle {

// Each subject writes its PNG files into the output folder and tells whether all were written.

// cards/NN.png for every card picture, and contact-sheet.png with all of them.
bool WriteCardShots(const QDir& outDir);

}  // namespace quindle
