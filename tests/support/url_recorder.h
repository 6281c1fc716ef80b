// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace quindle {

// While it lives, QDesktopServices hands every web, mail and file URL to this object instead of
// a browser or mail program, so a test sees exactly what the program opened and nothing starts.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    const QList<QUrl>& Urls() const { return urls_; }
    void Clear() { urls_.clear(); }

public Q_SLOTS:
    // Called by QDesktopServices::openUrl, by this name.
    void Open(const QUrl& url) { urls_.append(url); }

private:
    QList<QUrl> urls_;
};

}  // namespace quindle
