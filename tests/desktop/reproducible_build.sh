#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# reproducible_build.sh SOURCE_DIR
# Builds the program as the README does, from two copies of the source in two folders of
# different names, and checks that both give the same program file and the same package, byte
# for byte. Each copy is a clone of the checkout (so both find the same last commit) with the
# working tree's files on top, so uncommitted changes are built too.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

copy_source() {
    local target=$1
    git clone --quiet --shared --no-checkout "$source_dir" "$target"
    (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - -cf -) | tar -xf - -C "$target"
}

build() {
    local top=$1
    cmake -S "$top" --preset run >/dev/null
    cmake --build --preset run --parallel 3 >/dev/null
    cpack -G DEB --config "$top/build/run/CPackConfig.cmake" -B "$top/build/run/package" \
        >/dev/null
}

first=$scratch/one
second=$scratch/a-second-folder/two
copy_source "$first"
copy_source "$second"
(cd "$first" && build "$first") &
one=$!
(cd "$second" && build "$second") &
two=$!
wait "$one"
wait "$two"

failed=0
for file in app/quindle package/quindle_1.00_amd64.deb; do
    if ! cmp "$first/build/run/$file" "$second/build/run/$file"; then
        failed=1
    fi
done
if [ "$failed" -ne 0 ] && command -v diffoscope >/dev/null; then
    diffoscope "$first/build/run/app/quindle" "$second/build/run/app/quindle" | head -40
fi
exit "$failed"
