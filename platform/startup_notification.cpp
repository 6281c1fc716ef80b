// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/startup_notification.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGlobal>

#ifdef QUINDLE_X11
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace quindle {

QByteArray LaunchStartupId() {
    return qgetenv("DESKTOP_STARTUP_ID");
}

void TieWindowToLaunch(QWidget& window, const QByteArray& startupId) {
#ifdef QUINDLE_X11
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (startupId.isEmpty() || x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom("_NET_STARTUP_ID"),
                        atom("UTF8_STRING"), 8, static_cast<std::uint32_t>(startupId.size()),
                        startupId.constData());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(startupId);
#endif
}

}  // namespace quindle
