#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# window_identity.sh PROGRAM DESKTOP_FILE STARTUP_LISTENER   (run under xvfb-run)
# Starts the program on an X server as a launcher does for a desktop entry with StartupNotify,
# and checks that its window names the desktop entry's window class, which is how an X11
# taskbar finds the entry's icon, that it carries an icon, that it names the launch
# (_NET_STARTUP_ID), and that the program ends the launcher's startup notification (the busy
# cursor) once its window is shown.
set -euo pipefail
program=$1 desktop_file=$2 listener=$3
scratch=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$scratch"' EXIT

grep -qx 'StartupNotify=true' "$desktop_file" || { echo "no StartupNotify=true"; exit 1; }
"$listener" >"$scratch/startup" &
pids+=($!)
for _ in $(seq 50); do
    [ "$(head -n 1 "$scratch/startup")" = ready ] && break
    sleep 0.1
done
[ "$(head -n 1 "$scratch/startup")" = ready ] || { echo "the listener did not start"; exit 1; }

startup_id="quindle-test-$$_TIME0"
DESKTOP_STARTUP_ID=$startup_id QT_QPA_PLATFORM=xcb "$program" &
pid=$!
pids+=("$pid")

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

named=$(xprop -id "$window" _NET_STARTUP_ID)
[ "$named" = "_NET_STARTUP_ID(UTF8_STRING) = \"$startup_id\"" ] ||
    { echo "the window does not name its launch: $named"; exit 1; }
for _ in $(seq 50); do
    grep -qxF "remove: ID=$startup_id" "$scratch/startup" && exit 0
    sleep 0.1
done
echo "the program did not end its startup notification; the launcher heard:"
cat "$scratch/startup"
exit 1
