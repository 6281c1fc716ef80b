// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/url_recorder.h"

#include <QDesktopServices>
#include <QStringList>

namespace quindle {
namespace {

// Beyond the two schemes the links use, so that a wrong target is caught rather than opened.
const QStringList kSchemes{QStringLiteral("https"), QStringLiteral("http"),
                           QStringLiteral("mailto"), QStringLiteral("file")};

}  // namespace

UrlRecorder::UrlRecorder() {
    for (const QString& scheme : kSchemes) {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
}

UrlRecorder::~UrlRecorder() {
    // The handlers are global to the application: leave none behind for the next test.
    for (const QString& scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}

}  // namespace quindle
