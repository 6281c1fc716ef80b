#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# debian_build.sh SOURCE_DIR DESKTOP_ID VERSION ICON_SIZE...
# Builds the Debian package twice from clean copies of the source, both under the umask 0002 of
# many a normal user: with `dpkg-buildpackage -us -uc` (the source package too; its build runs
# the build's tests), and by the README's commands with link-time optimisation on (whose build
# runs the settings check). Both packages must hold the same files with the same modes and
# owners, the package checks must hold for the second, and lintian must find nothing in
# either, nor in the debug symbols' package or the source package.
set -euo pipefail
source_dir=$1 id=$2 version=$3
shift 3
here=$(dirname "$(realpath "$0")")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$here/source_copy.sh"
source "$here/lintian_report.sh"
umask 0002

debian=$scratch/debian/quindle
readme=$scratch/readme/quindle
copy_source "$source_dir" "$debian"
copy_source "$source_dir" "$readme"
(cd "$debian" && DEB_BUILD_OPTIONS=parallel=3 dpkg-buildpackage -us -uc) \
    >"$scratch/debian.log" 2>&1 &
debian_build=$!
(cd "$readme" && cmake --preset run -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON &&
    cmake --build --preset run --parallel 3 &&
    cpack -G DEB --config build/run/CPackConfig.cmake -B build/run/package) \
    >"$scratch/readme.log" 2>&1 &
readme_build=$!
failed=0
wait "$debian_build" || { tail -30 "$scratch/debian.log"; failed=1; }
wait "$readme_build" || { tail -30 "$scratch/readme.log"; failed=1; }
[ "$failed" -eq 0 ]
grep -q 'desktop.metainfo_validates .* Passed' "$scratch/debian.log" ||
    { echo "dh_auto_test ran no tests"; exit 1; }

arch=$(dpkg --print-architecture)
deb=$scratch/debian/quindle_${version}_$arch.deb
dbgsym=$scratch/debian/quindle-dbgsym_${version}_$arch.deb
cpack_deb=$readme/build/run/package/quindle_${version}_$arch.deb
# Mode, owner and name of every entry; dpkg-deb gives the top folder only for the first.
entries() { dpkg-deb -c "$1" | awk '$6 != "./" {print $1, $2, $6}'; }
diff -u <(entries "$deb") <(entries "$cpack_deb")
# A pipeline under ! never ends the script, so the entries found are a failure of their own.
if entries "$deb" | grep -v '^drwxr-xr-x root/root\|^-rw-r--r-- root/root\|^-rwxr-xr-x root/root ./usr/games/quindle$'; then
    echo "entries of another mode or owner than a package's own"
    exit 1
fi

# The debug symbols are those of the program in the package.
build_id=$(readelf -n "$debian/debian/quindle/usr/games/quindle" | sed -n 's/.*Build ID: //p')
debug_files=$(dpkg-deb -c "$dbgsym")
grep -q "/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug$" <<<"$debug_files" ||
    { echo "no debug symbols for build id $build_id:"; echo "$debug_files"; exit 1; }

# Built-Using names the package of the Liberation Sans that the fonts were cut from, at the
# version installed.
built_using=$(dpkg-deb -f "$deb" Built-Using)
[[ "$built_using" =~ ^([a-z0-9.+-]+)\ \(=\ ([^\)]+)\)$ ]] || { echo "Built-Using: $built_using"; exit 1; }
font_package=${BASH_REMATCH[1]} font_version=${BASH_REMATCH[2]}
grep -q '/LiberationSans-Regular\.ttf$' <<<"$(dpkg -L "$font_package")" &&
    [ "$(dpkg-query -W -f='${Version}' "$font_package")" = "$font_version" ] ||
    { echo "Built-Using: $built_using, but that is not the installed Liberation Sans"; exit 1; }
for package in "$deb" "$cpack_deb"; do
    recommends=$(dpkg-deb -f "$package" Recommends)
    [[ ", $recommends," == *", xdg-utils,"* ]] || { echo "Recommends: $recommends"; exit 1; }
done

bash "$here/debian_package.sh" "$readme/build/run" "$id" "$version" "$@"

# One debian/ builds on every release from Debian 12 on. The lintian of a later release names
# what its own tools have made default since, which Debian 12's tools still need (the Priority
# field, Rules-Requires-Root: no), and the policy and debhelper versions it has newer; those
# tags tell the release, not the package.
# (Debian 12's lintian knows not all of them, and refuses to suppress a tag it does not know.)
newer_than_debian_12='out-of-date-standards-version|package-uses-old-debhelper-compat-version'
newer_than_debian_12+='|redundant-priority-optional-field|redundant-rules-requires-root-no-field'
report=$(lintian_report "$scratch/debian/quindle_${version}_$arch.changes" "$cpack_deb" |
    grep -vE "^.: quindle source: ($newer_than_debian_12)( |$)" || true)
[ -z "$report" ] || { echo "$report"; exit 1; }
