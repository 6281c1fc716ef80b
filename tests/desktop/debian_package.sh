#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# debian_package.sh BUILD_DIR DESKTOP_ID VERSION ICON_SIZE...
# Makes the Debian package as `cpack -G DEB` does and checks its name, version, contents, its
# dependencies, which dpkg-shlibdeps must have found in the program's libraries, the hardening
# of the program, and that lintian, pedantic and with its information tags, finds nothing.
set -euo pipefail
build_dir=$1 id=$2 version=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$out" >/dev/null
deb="$out/quindle_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb among: $(ls "$out")"; exit 1; }

expected=(./usr/games/quindle ./usr/share/doc/quindle/copyright
    ./usr/share/doc/quindle/changelog.gz ./usr/share/man/man6/quindle.6.gz
    "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
    "./usr/share/icons/hicolor/scalable/apps/$id.svg")
for size in "$@"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quindle ] && [ "$(field Version)" = "$version" ] &&
    [ "$(field Section)" = games ] || { dpkg-deb -f "$deb"; exit 1; }
depends=$(field Depends)
packages=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$library" <<<"$packages" || { echo "Depends lacks $library: $depends"; exit 1; }
done

# What Debian's hardening flags leave in the program: a read-only relocation table resolved at
# start-up, a position-independent program, the stack protector's and fortify's checked calls;
# and no search path of its own for libraries.
dpkg-deb -x "$deb" "$out/root"
program="$out/root/usr/games/quindle"
dynamic=$(readelf -d "$program")
symbols=$(readelf --dyn-syms -W "$program")
grep -q 'GNU_RELRO' <(readelf -l "$program") || { echo "no relro"; exit 1; }
grep -q '(FLAGS) *BIND_NOW' <<<"$dynamic" || { echo "no BIND_NOW"; exit 1; }
grep -q '(FLAGS_1) *Flags: NOW PIE' <<<"$dynamic" || { echo "not a PIE"; exit 1; }
grep -q 'UND __stack_chk_fail@' <<<"$symbols" || { echo "no stack protector"; exit 1; }
grep -q 'UND __[a-z]*_chk@' <<<"$symbols" || { echo "no fortified calls"; exit 1; }
! grep -E 'RPATH|RUNPATH' <<<"$dynamic" || exit 1

# lintian says only that it runs as root, when it does.
report=$(lintian --pedantic --display-info "$deb" 2>&1 |
    grep -vxF 'running with root privileges is not recommended!' || true)
[ -z "$report" ] || { echo "$report"; exit 1; }
