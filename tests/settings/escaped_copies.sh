#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# escaped_copies.sh SOURCE_DIR
# Configures the project in a throwaway build folder with product settings that are allowed but
# full of what the copies' formats treat specially (quotes, backslashes, trigraphs, ampersands,
# angle brackets, semicolons, generator expressions and CMake's own @VARIABLE@ marks), and
# reads every copy back as its format's reader would: the C++ header through the compiler, the
# metainfo through an XML parser, the version record and the build's own lists as text.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

company='Bob "the" \Builder\ & <Sons>; ??= $<1:x>'
copyright='© 2026 "Q" \ ;@QUINDLE_EMAIL@'
site='a&b <c> "d" \e ??/'
page='https://www.example.org/q?a=1&b=%27x%27#top'
email='jo.doe+q@mail.example.org'
build="$scratch/build"
cmake -S "$source_dir" -B "$build" -G Ninja -DBUILD_TESTING=OFF \
    "-DQUINDLE_COMPANY_NAME=$company" "-DQUINDLE_COPYRIGHT=$copyright" \
    "-DQUINDLE_SITE_TEXT=$site" "-DQUINDLE_PAGE_URL=$page" "-DQUINDLE_EMAIL=$email" \
    "-DQUINDLE_MAINTAINER=Jo Doe <$email>" >/dev/null

failed=0
expect() {
    if [ "$2" != "$3" ]; then
        printf '%s: got\n%s\nexpected\n%s\n' "$1" "$2" "$3"
        failed=1
    fi
}

cat >"$scratch/probe.cpp" <<'PROBE'
#include <cstdio>
#include <initializer_list>
#include "product_info.h"
int main() {
    using namespace quindle::product;
    for (const char* text : {kCompanyName, kCopyright, kSiteText, kPageUrl, kEmail}) {
        std::printf("%s\n", text);
    }
}
PROBE
c++ -std=c++20 -Wall -Wextra -Wpedantic -Werror -I "$build/generated" "$scratch/probe.cpp" \
    -o "$scratch/probe"
expect "the C++ header" "$("$scratch/probe")" "$company
$copyright
$site
$page
$email"

metainfo=$(find "$build/desktop" -name '*.metainfo.xml')
expect "the metainfo" "$(python3 - "$metainfo" <<'READER'
import sys
import xml.etree.ElementTree as tree
root = tree.parse(sys.argv[1]).getroot()
print(root.findtext("developer_name"))
print(root.findtext("url"))
print(root.findtext("screenshots/screenshot/image"))
READER
)" "$company
$page
https://www.example.org/table-revealed.png"

# The resource compiler's strings double a quote and escape a backslash.
expect "the version record" "$(sed -n 's/^ *VALUE "\(CompanyName\|LegalCopyright\)", //p' \
    "$build/desktop/quindle.rc")" '"Bob ""the"" \\Builder\\ & <Sons>; ??= $<1:x>"
"© 2026 ""Q"" \\ ;@QUINDLE_EMAIL@"'

expect "the settings that the build checks" "$(cat "$build/about/settings.txt")" \
    "QUINDLE_COMPANY_NAME $company
QUINDLE_MAINTAINER Jo Doe <$email>
QUINDLE_COPYRIGHT $copyright
QUINDLE_SITE_TEXT $site
QUINDLE_EMAIL $email
QUINDLE_PAGE_URL $page"
expect "the texts that the built-in font keeps" "$(cat "$build/platform/fonts/texts.txt")" \
    "Quindle$company$copyright$site$email"
exit "$failed"
