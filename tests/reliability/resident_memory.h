// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <optional>

namespace quindle {

// The resident memory of this process in kibibytes, where the system tells it (Linux, from
// /proc/self/status); nothing elsewhere.
std::optional<long> ResidentKibibytes();

}  // namespace quindle
