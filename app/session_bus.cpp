// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "app/session_bus.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <QDBusConnection>
#include <filesystem>
#include <system_error>
#endif

namespace quindle {

void StayOffLaunchedSessionBus() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    // Where D-Bus looks next: the bus that the user's service manager runs.
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    std::error_code error;
    if (!runtimeDir.isEmpty() &&
        std::filesystem::is_socket((runtimeDir + QStringLiteral("/bus")).toStdString(), error)) {
        return;
    }
    // Beyond that D-Bus would launch a bus. An address of no known kind fails at once; the
    // toolkit keeps its one session connection, failed, for the whole run.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QDBusConnection::sessionBus();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
#endif
}

}  // namespace quindle
