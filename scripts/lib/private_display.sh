# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# Sourced by the benchmarks and by the tests that need an X server or a D-Bus session bus of
# their own. WORK is a fresh folder for the servers' logs and addresses.
# start_private_display WORK [WIDTHxHEIGHT] starts an Xvfb of that size (1280x1024 unless given)
# on a display number that the server picks itself, so that several can run at once, and
# exports DISPLAY and what makes Qt use it, with WORK as the runtime folder.
# start_private_session_bus WORK starts a session bus, as a desktop session has one, and exports
# DBUS_SESSION_BUS_ADDRESS. stop_private_display and stop_private_session_bus end them again.

xvfb_pid=""
session_bus_pid=""

# await_first_line FILE NAME LOG: waits up to ten seconds for the server NAME to write its first
# line to FILE, and shows its LOG if it does not.
await_first_line() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        sleep 0.05
    done
    echo "$2 did not start:" >&2
    cat "$3" >&2
    return 1
}

start_private_display() {
    local work="$1" size="${2:-1280x1024}"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    await_first_line "$work/display" Xvfb "$work/xvfb.log" || return 1
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work"
    unset WAYLAND_DISPLAY
}

start_private_session_bus() {
    local work="$1" address_fd
    exec {address_fd}>"$work/bus"
    dbus-daemon --session --nofork --print-address="$address_fd" >"$work/bus.log" 2>&1 &
    session_bus_pid=$!
    exec {address_fd}>&-
    await_first_line "$work/bus" dbus-daemon "$work/bus.log" || return 1
    DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
    export DBUS_SESSION_BUS_ADDRESS
}

# stop_server PID: ends the server and waits for it.
stop_server() {
    if [ -n "$1" ]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

stop_private_display() {
    stop_server "$xvfb_pid"
    xvfb_pid=""
}

stop_private_session_bus() {
    stop_server "$session_bus_pid"
    session_bus_pid=""
}
