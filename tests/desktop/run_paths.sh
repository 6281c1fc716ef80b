#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# run_paths.sh BUILD_DIR VERSION
# Reads the dynamic section of every program and library of the build tree, of the install and
# of the Debian package, and fails on a run path entry that the loader would resolve against
# something other than a fixed folder: an empty entry (the current folder), a relative one, or
# one with $ORIGIN (wherever the file has been copied to).
set -euo pipefail
build_dir=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

DESTDIR="$scratch/install" cmake --install "$build_dir" --prefix /usr >/dev/null
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/package" >/dev/null
dpkg-deb -x "$scratch/package/quindle_${version}_$(dpkg --print-architecture).deb" "$scratch/deb"

checked=0 failed=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
    checked=$((checked + 1))
    # "Library runpath: [a:b]" or "Library rpath: [a:b]"
    paths=$(readelf -d "$file" | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
    while IFS= read -r path; do
        [ -n "$path" ] || continue
        # A trailing ":" would be dropped by the splitting below; it is an empty entry too.
        entries=()
        IFS=: read -r -a entries <<<"$path:"
        for entry in "${entries[@]}"; do
            if [ -z "$entry" ] || [ "${entry:0:1}" != / ] || [[ "$entry" == *'$ORIGIN'* ]] ||
                [[ "$entry" == *'${ORIGIN}'* ]]; then
                echo "${file#"$scratch"/}: run path [$path] has the entry \"$entry\""
                failed=$((failed + 1))
                break
            fi
        done
    done <<<"$paths"
done < <(find "$build_dir" "$scratch/install" "$scratch/deb" -type f \( -perm -u+x -o -name '*.so*' \) -print0)

echo "$checked ELF files checked"
[ "$checked" -gt 0 ] && [ "$failed" -eq 0 ]
