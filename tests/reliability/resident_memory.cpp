// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/reliability/resident_memory.h"

#include <fstream>
#include <string>

namespace quindle {

std::optional<long> ResidentKibibytes() {
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmRSS:	   12345 kB"
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
#endif
    return std::nullopt;
}

}  // namespace quindle
