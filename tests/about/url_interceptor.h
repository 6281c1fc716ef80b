// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace quindle {

// While it lives, QDesktopServices hands every web, mail and file URL to this object instead of
// a browser or mail program, so a test can see exactly what the program opened.
class UrlInterceptor : public QObject {
    Q_OBJECT

public:
    UrlInterceptor();
    ~UrlInterceptor() override;

    const QList<QUrl>& Urls() const { return urls_; }

public Q_SLOTS:
    void open(const QUrl& url) { urls_.append(url); }

private:
    QList<QUrl> urls_;
};

}  // namespace quindle
