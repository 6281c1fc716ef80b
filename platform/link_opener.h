// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>
#include <QWidget>

namespace quindle {

// How the program that opens a target should show its window. Links ask for 0, which leaves
// the choice to that program.
enum class ShowCommand { Hide = 0 };

// One request to the system to open a link target, with every argument of the call.
struct OpenRequest {
    // The window that asks.
    const QWidget* owner = nullptr;
    QString operation = QStringLiteral("open");
    // An absolute URL: "https://…" for a page, "mailto:" and an address for a new message.
    QString target = {};
    QString parameters = {};
    // The folder the opened program starts in; empty for the system's choice.
    QString directory = {};
    ShowCommand showCommand = ShowCommand::Hide;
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
