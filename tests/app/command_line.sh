#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# command_line.sh PROGRAM
# Runs the program with each command line a user may type and checks its exit status and
# exactly what it prints on standard output and standard error. Without a display, only a
# program that needs none can answer.
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

usage='Usage: quindle [OPTION]...
Performs the 21-card mind-reading trick in a window: pick a card in your head and say
three times in which column it lies.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt'"'"'s standard options, such as -platform NAME, -style NAME or -reverse, work too.'

failed=0
# expect NAME STATUS STDOUT STDERR COMMAND...
expect() {
    local name=$1 status=$2 out=$3 err=$4
    shift 4
    timeout 10 "$@" >"$scratch/out" 2>"$scratch/err"
    local got=$?
    if [ "$got" -ne "$status" ] || [ "$(<"$scratch/out")" != "$out" ] ||
        [ "$(<"$scratch/err")" != "$err" ]; then
        echo "FAIL $name: status $got (expected $status)"
        echo "--- stdout"; cat "$scratch/out"; echo "--- stderr"; cat "$scratch/err"
        failed=1
    fi
}

expect help 0 "$usage" "" "${no_display[@]}" "$program" --help
expect short-help 0 "$usage" "" "${no_display[@]}" "$program" -h
expect version 0 "Quindle 1.00" "" "${no_display[@]}" "$program" --version
expect short-version 0 "Quindle 1.00" "" "${no_display[@]}" "$program" -v
expect version-after-qt-option 0 "Quindle 1.00" "" "${no_display[@]}" "$program" -reverse -v
expect unknown-option 2 "" "quindle: unknown option '--bogus' (quindle --help lists the options)" \
    env QT_QPA_PLATFORM=offscreen "$program" --bogus
expect unknown-after-qt-options 2 "" \
    "quindle: unknown option '-x' (quindle --help lists the options)" \
    "${no_display[@]}" "$program" -platform offscreen -style fusion -reverse -x
expect argument 2 "" "quindle: unexpected argument 'cards.txt' (quindle --help lists the options)" \
    env QT_QPA_PLATFORM=offscreen "$program" cards.txt
# Status 1, where an abort would give 134 and a core dump.
expect no-display 1 "" "quindle: cannot open a window: no display could be reached" \
    "${no_display[@]}" "$program"
expect unreachable-display 1 "" "quindle: cannot open a window: no display could be reached" \
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:65000 "$program"

# Qt's own options are Qt's: with -platform offscreen the program starts without a display and
# keeps running, with -style and -reverse taken as well.
"${no_display[@]}" "$program" -platform offscreen -style fusion -reverse \
    >"$scratch/out" 2>"$scratch/err" &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null
else
    wait "$pid"
    echo "FAIL qt-options: the program ended with status $? instead of running"
    cat "$scratch/err"
    failed=1
fi
exit "$failed"
