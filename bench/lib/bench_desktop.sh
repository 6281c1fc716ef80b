# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# Sourced by the bench scripts, from the top of the repository. Its functions need Xvfb,
# dbus-daemon and xdotool, which the test packages (scripts/lib/packages.sh) hold.
#
# start_bench_desktop WORK: the desktop the start-up is measured on, with WORK for its servers'
# files:
# - an X server of its own (scripts/lib/private_display.sh);
# - a session bus, as a desktop session has one: without one each program would look for a bus
#   to start, and the toolkit's floor would launch one;
# - the pointer resting in the screen's bottom-right corner, as after a click on a launcher in a
#   panel. The server starts it in the middle of the screen, where Quindle's window appears and
#   then gets the pointer's events, with their round trips, which the floor's window in the
#   top-left corner does not.
# stop_bench_desktop ends it again.

source scripts/lib/private_display.sh

start_bench_desktop() {
    start_private_display "$1" || return 1
    start_private_session_bus "$1" || return 1
    local geometry width height
    geometry="$(xdotool getdisplaygeometry)" || return 1
    read -r width height <<<"$geometry"
    xdotool mousemove "$((width - 1))" "$((height - 1))"
}

stop_bench_desktop() {
    stop_private_session_bus
    stop_private_display
}
