// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <functional>

#include "about/about_ml.h"
#include "table/form1.h"

namespace quindle {

// Chooses Help, About in window and runs step inside the box's modal loop once ready says the
// box is up; returns when the box has been closed. A box that never becomes ready, or that step
// leaves open, is a test failure, and the box is closed so that the test can go on.
void WithAboutBox(Form1& window, const std::function<bool(const AboutML&)>& ready,
                  const std::function<void(AboutML&)>& step);

}  // namespace quindle
