#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# x11_session.sh WM WIDTHxHEIGHT COMMAND...
# Starts a private X server of that size (it picks a free display) with the window manager WM
# (openbox, or xfwm4 with its compositor on, which reads its settings over a D-Bus session bus of
# its own), runs COMMAND on it and stops them all again. A missing tool is a failure.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/private_display.sh"
wm=$1 size=$2
shift 2

for tool in Xvfb xprop xwininfo xdotool "$wm"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
case "$wm" in
    openbox) wm_command=(openbox --sm-disable) ;;
    xfwm4)
        for tool in dbus-daemon dbus-send; do
            command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
        done
        wm_command=(xfwm4 --compositor=on --sm-client-disable) ;;
    *) echo "unknown window manager $wm" >&2; exit 2 ;;
esac

scratch=$(mktemp -d)
pids=()
own_bus=
# The settings service that the bus starts for xfwm4 is no child of ours: the bus names its id.
service_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:"$1" 2>/dev/null |
        awk '/uint32/ {print $2}'
}
stop() {
    local pid services=()
    if [ -n "$own_bus" ]; then
        services=($(service_pid org.xfce.Xfconf))
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    stop_private_session_bus
    for pid in "${services[@]}"; do
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
    done
    stop_private_display
    rm -rf "$scratch"
}
trap stop EXIT

mkdir "$scratch/xvfb"
start_private_display "$scratch/xvfb" "$size"
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$wm" = xfwm4 ]; then
    # The services that the bus starts for xfwm4 (its settings) end with the bus; the toolkit's
    # accessibility bus is not wanted.
    start_private_session_bus "$scratch"
    export NO_AT_BRIDGE=1
    own_bus=1
fi
"${wm_command[@]}" >"$scratch/wm.log" 2>&1 &
# The window manager is stopped before its bus, the X server last.
pids=("$!" "${pids[@]}")
# It is ready once it names its check window on the root window and that window names it.
for _ in $(seq 200); do
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    if [ -n "$check" ] && xprop -id "$check" _NET_WM_NAME 2>/dev/null | grep -q '"'; then
        break
    fi
    check=
    sleep 0.05
done
[ -n "$check" ] || { echo "$wm did not start" >&2; cat "$scratch/wm.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
