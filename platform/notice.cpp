// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/notice.h"

#include <QAccessible>

namespace quindle {

Notice::Notice(QWidget& window) : QWidget(&window) {
    // Nothing to see, nothing to click, nothing in the keyboard order.
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Notice::Tell(QWidget& window, const QString& message) {
    if (!QAccessible::isActive() || message.isEmpty()) {
        return;
    }
    Notice* notice = window.findChild<Notice*>(QString(), Qt::FindDirectChildrenOnly);
    if (notice == nullptr) {
        notice = new Notice(window);
    }
    notice->setAccessibleName(message);
    // A screen reader speaks a notification when it shows.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace quindle
