// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>

namespace quindle {

// One request to the system to open a link target. The desktop picks the program that opens
// it and that program's window, so the request carries nothing about either.
struct OpenRequest {
    QString operation = QStringLiteral("open");
    // An absolute URL: "https://…" for a page, "mailto:" and an address for a new message.
    QString target = {};
};

// Hands link targets to the user's browser or mail program.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;

    // Returns whether the system took the request; it may still fail later without a word.
    virtual bool Open(const OpenRequest& request) = 0;
};

// The system's opener. It parses the target strictly as an absolute URL and refuses anything
// else (and any operation but "open") without opening it; nothing runs through a shell or a
// command line.
LinkOpener& SystemLinkOpener();

}  // namespace quindle
