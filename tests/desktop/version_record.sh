#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# version_record.sh RC_FILE FILE_VERSION VERSION_TEXT PRODUCT_NAME COMPANY COPYRIGHT ICON_SIZE...
# Compiles the Windows resource script as a Windows build would and reads its icon and version
# record back. windres preprocesses with the host's cpp, since the MinGW compiler is not needed.
set -euo pipefail
rc=$1 file_version=$2 version_text=$3 product=$4 company=$5 copyright=$6
shift 6
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
windres=(x86_64-w64-mingw32-windres --preprocessor=cpp --preprocessor-arg=-xc)

"${windres[@]}" -i "$rc" -O res -o "$out/quindle.res"
"${windres[@]}" -i "$out/quindle.res" -O rc -o "$out/decompiled.rc"
decompiled=$(<"$out/decompiled.rc")

# A text as windres writes it back: quotes doubled, backslashes doubled, other characters
# beyond ASCII as octal escapes up to 255 and as \x escapes above.
rc_text() {
    local code
    printf '%s' "$1" | iconv -f UTF-8 -t UTF-32LE | od -An -v -tu4 -w4 --endian=little |
        while read -r code; do
            if [ "$code" -eq 34 ]; then printf '""'
            elif [ "$code" -eq 92 ]; then printf '\\\\'
            elif [ "$code" -lt 128 ]; then printf "\\$(printf '%03o' "$code")"
            elif [ "$code" -lt 256 ]; then printf '\\%03o' "$code"
            else printf '\\x%x' "$code"
            fi
        done
}

failed=0
expect_value() {
    local key=$1 want shown
    want=$(rc_text "$2")
    shown=$(sed -n "s/^ *VALUE \"$key\", L\{0,1\}\"\(.*\)\"\$/\1/p" <<<"$decompiled")
    if [ "$shown" != "$want" ]; then
        echo "$key: \"$shown\", expected \"$want\""
        failed=1
    fi
}
expect_value FileVersion "$version_text"
expect_value ProductVersion "$version_text"
expect_value ProductName "$product"
expect_value InternalName "$product"
expect_value FileDescription "$product"
expect_value CompanyName "$company"
expect_value LegalCopyright "$copyright"
expect_value OriginalFilename quindle.exe

numbers=${file_version//./, }
for line in " FILEVERSION $numbers" " PRODUCTVERSION $numbers" \
    '    VALUE "Translation", 0x409, 1200'; do
    grep -qxF -- "$line" <<<"$decompiled" || { echo "missing: $line"; failed=1; }
done
# The program icon: one icon group, each size an element of it ("width height colours pad",
# 256 written as 0).
grep -q '^"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/' <<<"$decompiled" ||
    { echo "no icon group IDI_ICON1"; failed=1; }
grep -qF "/* Has $# elements.  */" <<<"$decompiled" || { echo "not $# icon sizes"; failed=1; }
for size in "$@"; do
    side=$(printf '\\%03o' $((size % 256)))
    grep -qF "\"$side$side\\000\\000\", 1, 32," <<<"$decompiled" ||
        { echo "no $size x $size icon"; failed=1; }
done
[ "$failed" -eq 0 ] || { sed -n '/Type: group icon/,$p' <<<"$decompiled"; exit 1; }
