#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# window_identity.sh PROGRAM DESKTOP_FILE   (run under xvfb-run)
# Starts the program on an X server and checks that its window names the desktop entry's
# window class, which is how an X11 taskbar finds the entry's icon, and that it carries an icon.
set -euo pipefail
program=$1 desktop_file=$2

QT_QPA_PLATFORM=xcb "$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

window=
for _ in $(seq 100); do
    window=$(xwininfo -root -tree | awk '/\("quindle" / {print $1; exit}')
    [ -n "$window" ] && break
    kill -0 "$pid" || { echo "the program ended before it showed a window"; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "no window of the program appeared"; exit 1; }

wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ] ||
    { echo "window class \"$wm_class\", the desktop entry's StartupWMClass \"$startup_class\""; exit 1; }
# Read whole first: grep -q stops at the first match, and xprop, cut off while it still writes
# the larger pictures, would fail the pipe.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (16 x 16)' <<<"$icons" || { echo "the window carries no 16 x 16 icon"; exit 1; }
