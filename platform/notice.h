// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QString>
#include <QWidget>

namespace quindle {

// Tells a screen reader a message at once, as a notification, without anything changing on the
// screen: for news that comes with no move of the keyboard focus. While no assistive
// technology is active it does nothing and costs nothing.
class Notice : public QWidget {
    Q_OBJECT

public:
    // Shows message through window's notice, which is made at the first message.
    static void Tell(QWidget& window, const QString& message);

private:
    explicit Notice(QWidget& window);
};

}  // namespace quindle
