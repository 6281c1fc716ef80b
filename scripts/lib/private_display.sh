# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# Sourced by the benchmarks and by the tests that need an X server of their own.
# start_private_display WORK [WIDTHxHEIGHT] starts an Xvfb of that size (1280x1024 unless given)
# on a display number that the server picks itself, so that several can run at once, and
# exports DISPLAY and what makes Qt use it; WORK is a fresh folder for the server's log and the
# runtime folder. stop_private_display ends it again.

xvfb_pid=""

start_private_display() {
    local work="$1" size="${2:-1280x1024}"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    if [ ! -s "$work/display" ]; then
        echo "Xvfb did not start:" >&2
        cat "$work/xvfb.log" >&2
        return 1
    fi
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    export QT_QPA_PLATFORM=xcb
    export XDG_RUNTIME_DIR="$work"
    unset WAYLAND_DISPLAY
}

stop_private_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
