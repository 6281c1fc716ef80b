// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace quindle {
namespace {

class DesktopLinkOpener final : public LinkOpener {
public:
    bool Open(const OpenRequest& request) override {
        if (request.operation != QStringLiteral("open")) {
            return false;
        }
        // A target without a scheme would be taken for a local file.
        const QUrl url(request.target, QUrl::StrictMode);
        if (!url.isValid() || url.isRelative()) {
            return false;
        }
        return QDesktopServices::openUrl(url);
    }
};

}  // namespace

LinkOpener& SystemLinkOpener() {
    static DesktopLinkOpener opener;
    return opener;
}

}  // namespace quindle
