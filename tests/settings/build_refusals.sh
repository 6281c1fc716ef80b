#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# build_refusals.sh CHECK_TOOL
# The build's part of the settings' check, quindle-settings-check, on settings that configuring
# lets through but the program could not show or open: each must be refused with one line that
# names the setting and its rule, and settings that the About box holds must pass.
set -uo pipefail
tool=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# settings NAME VALUE: the settings file as the build writes it, with NAME set to VALUE.
settings() {
    local line name
    for line in "QUINDLE_COMPANY_NAME The Quindle developers" \
        "QUINDLE_MAINTAINER The Quindle developers <hi@example.org>" \
        "QUINDLE_COPYRIGHT © 2026 Quindle authors" "QUINDLE_SITE_TEXT www.example.org" \
        "QUINDLE_EMAIL hi@example.org" "QUINDLE_PAGE_URL https://www.example.org/quindle/"; do
        name=${line%% *}
        if [ "$name" = "$1" ]; then
            printf '%s %s\n' "$name" "$2"
        else
            printf '%s\n' "$line"
        fi
    done
}

printable='must be UTF-8 text of printable characters only (no control, format or private use characters)'
font='must hold only characters that the built-in font has'
url='must be an absolute https:// or http:// address that Qt'"'"'s QUrl accepts in strict mode'
failed=0
# expect CASE STATUS MESSAGE NAME VALUE
expect() {
    settings "$4" "$5" >"$scratch/$1.txt"
    "$tool" "$scratch/$1.txt" 2>"$scratch/$1.errors"
    local status=$?
    # The toolkit may remark on its runtime folder; the check's own line is the last.
    local line
    line=$(grep -v '^QStandardPaths: ' "$scratch/$1.errors")
    if [ "$status" -ne "$2" ] || [ "$line" != "$3" ]; then
        echo "$1: exit status $status, expected $2; standard error: $(cat "$scratch/$1.errors")"
        failed=1
    fi
}

expect as_built 0 "" QUINDLE_EMAIL hi@example.org
expect copyright_that_fits 0 "" QUINDLE_COPYRIGHT "© 2026 Quindle authors.."
expect copyright_too_wide 1 "QUINDLE_COPYRIGHT must fit its label in the About box, 145 x 17 pixels: in the built-in font it takes 151 x 15" \
    QUINDLE_COPYRIGHT "© 2026 Quindle authors, J"
expect site_too_wide 1 "QUINDLE_SITE_TEXT must fit its label in the About box, 161 x 17 pixels: in the built-in font it takes 174 x 12" \
    QUINDLE_SITE_TEXT "www.quindle-card-trick.example.org"
expect email_a_pixel_too_wide 1 "QUINDLE_EMAIL must fit its label in the About box, 89 x 17 pixels: in the built-in font it takes 90 x 12" \
    QUINDLE_EMAIL "hey@example.org"
expect site_beyond_the_font 1 "QUINDLE_SITE_TEXT $font" QUINDLE_SITE_TEXT "例え.jp"
expect copyright_reversed 1 "QUINDLE_COPYRIGHT $printable" QUINDLE_COPYRIGHT $'\u202e© 2026 Quindle'
expect company_next_line 1 "QUINDLE_COMPANY_NAME $printable" QUINDLE_COMPANY_NAME $'Quindle\u0085Depends: evil'
expect company_not_utf8 1 "QUINDLE_COMPANY_NAME $printable" QUINDLE_COMPANY_NAME $'Quindle \xff'
expect site_zero_width 1 "QUINDLE_SITE_TEXT $printable" QUINDLE_SITE_TEXT $'www.exam\u200bple.org'
expect url_port_out_of_range 1 "QUINDLE_PAGE_URL $url" QUINDLE_PAGE_URL "https://www.example.org:99999/"
exit "$failed"
