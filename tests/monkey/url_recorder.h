// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace quindle {

// While it lives, the desktop hands every web and mail URL to this object instead of starting
// a browser or a mail program.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    const QList<QUrl>& Urls() const { return urls_; }
    void Clear() { urls_.clear(); }

public Q_SLOTS:
    // Called by QDesktopServices::openUrl, by this name.
    void open(const QUrl& url) { urls_.append(url); }

private:
    QList<QUrl> urls_;
};

}  // namespace quindle
