// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <vector>

#include "platform/link_opener.h"

namespace quindle {

// An opener that opens nothing: it keeps every request and answers with a chosen result.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool Open(const OpenRequest& request) override {
        requests.push_back(request);
        return result;
    }

    std::vector<OpenRequest> requests;
    bool result = true;
};

}  // namespace quindle
