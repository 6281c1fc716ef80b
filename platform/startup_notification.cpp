// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/startup_notification.h"

#include <QWidget>
#include <QtGlobal>

#ifdef QUINDLE_X11
#include <cstdint>

#include "platform/x11_window_properties.h"
#endif

namespace quindle {

QByteArray LaunchStartupId() {
    return qgetenv("DESKTOP_STARTUP_ID");
}

void TieWindowToLaunch(QWidget& window, const QByteArray& startupId) {
#ifdef QUINDLE_X11
    xcb_connection_t* connection = x11::Connection();
    if (startupId.isEmpty() || connection == nullptr) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()),
                        x11::Atom(connection, x11::NamedAtom::NetStartupId),
                        x11::Atom(connection, x11::NamedAtom::Utf8String), 8,
                        static_cast<std::uint32_t>(startupId.size()), startupId.constData());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(startupId);
#endif
}

}  // namespace quindle
