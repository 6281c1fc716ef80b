// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "app/window_system_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quindle {
namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A message handler is a plain function, so what it holds lives here; only the start-up on
// the one user-interface thread uses it.
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("quindle: cannot open a window: no display could be reached\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back({type, QByteArray(context.category), text});
}

}  // namespace

void HoldWindowSystemStartMessages() {
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void PassOnWindowSystemStartMessages() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace quindle
