// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/url_recorder.h"

#include <QDesktopServices>

namespace quindle {

namespace {
constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};
}  // namespace

UrlRecorder::UrlRecorder() {
    for (const char* scheme : kSchemes) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
}

UrlRecorder::~UrlRecorder() {
    // The registry is global: a handler left behind would outlive this object.
    for (const char* scheme : kSchemes) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

}  // namespace quindle
