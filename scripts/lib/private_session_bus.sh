# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# Sourced by the benchmarks and by the tests that need a D-Bus session bus of their own.
# start_private_session_bus WORK starts a session bus, as a desktop session has one, and exports
# DBUS_SESSION_BUS_ADDRESS; WORK is a fresh folder for its address and log.
# stop_private_session_bus ends it again, and with it the services it started.

session_bus_pid=""

start_private_session_bus() {
    local work="$1" address_fd
    exec {address_fd}>"$work/bus"
    dbus-daemon --session --nofork --print-address="$address_fd" >"$work/bus.log" 2>&1 &
    session_bus_pid=$!
    exec {address_fd}>&-
    for _ in $(seq 100); do
        [ -s "$work/bus" ] && break
        sleep 0.05
    done
    if [ ! -s "$work/bus" ]; then
        echo "dbus-daemon did not start:" >&2
        cat "$work/bus.log" >&2
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
    export DBUS_SESSION_BUS_ADDRESS
}

stop_private_session_bus() {
    if [ -n "$session_bus_pid" ]; then
        kill "$session_bus_pid" 2>/dev/null || true
        wait "$session_bus_pid" 2>/dev/null || true
        session_bus_pid=""
    fi
}
