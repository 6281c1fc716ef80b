// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/trick.h"
#include "tests/support/recording_view.h"

namespace quindle {

// One line of JSON: the event, the calls it made on the view with their arguments, and the
// trick's state after it.
std::string EventJson(std::string_view event, const std::vector<ViewCall>& calls,
                      const Trick& trick);

}  // namespace quindle
