#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
#
# configure_refusals.sh SOURCE_DIR
# Configures the project in throwaway build folders with hostile product settings, as a careless
# packager or an attacker would pass them with -D, and checks that configuring refuses each with
# one line that names the setting and its rule. The folders are configured side by side.
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Each case: its name, the -D arguments, and the line that must stand in the error (after the
# three blanks that CMake puts before it).
text_rule='must be plain printable text of 1 to 200 bytes, not blank, without line breaks, tabs or other control characters'
url_rule='must be an absolute https:// or http:// address of at most 1000 characters: a host name, an optional port, then an optional path, query and fragment in URL characters (others written as %XX), with no user name'
email_rule='must be an e-mail address such as name@example.org, of at most 254 characters: letters, digits and . _ + - before the @, a domain name after it, and nothing else (no ?query)'
maintainer_rule="must be \"Name <address>\": a name without < > or commas, a blank, then in angle brackets an e-mail address such as name@example.org, of at most 254 characters: letters, digits and . _ + - before the @, a domain name after it, and nothing else (no ?query)"
long=$(printf '%0201d' 0)
names=() arguments=() expected=()
refuse() {
    names+=("$1")
    arguments+=("$2")
    expected+=("$3")
}
refuse url_with_a_blank "-DQUINDLE_PAGE_URL=https://www.example.org/a page/" "QUINDLE_PAGE_URL $url_rule"
refuse url_javascript "-DQUINDLE_PAGE_URL=javascript:alert(1)" "QUINDLE_PAGE_URL $url_rule"
refuse url_local_file "-DQUINDLE_PAGE_URL=file:///etc/passwd" "QUINDLE_PAGE_URL $url_rule"
refuse url_relative "-DQUINDLE_PAGE_URL=www.example.org/quindle/" "QUINDLE_PAGE_URL $url_rule"
refuse url_with_password "-DQUINDLE_PAGE_URL=https://user:secret@www.example.org/" "QUINDLE_PAGE_URL $url_rule"
refuse url_bad_escape "-DQUINDLE_PAGE_URL=https://www.example.org/100%" "QUINDLE_PAGE_URL $url_rule"
refuse url_quote "-DQUINDLE_PAGE_URL=https://www.example.org/\"/" "QUINDLE_PAGE_URL $url_rule"
refuse url_too_long "-DQUINDLE_PAGE_URL=https://www.example.org/$(printf '%01000d' 0)" "QUINDLE_PAGE_URL $url_rule"
refuse email_with_query "-DQUINDLE_EMAIL=hi@example.org?cc=all@example.com&body=hello" "QUINDLE_EMAIL $email_rule"
refuse email_without_domain "-DQUINDLE_EMAIL=hi" "QUINDLE_EMAIL $email_rule"
refuse email_in_brackets "-DQUINDLE_EMAIL=<hi@example.org>" "QUINDLE_EMAIL $email_rule"
refuse email_with_header "-DQUINDLE_EMAIL=hi@example.org
Bcc: all@example.com" "QUINDLE_EMAIL $email_rule"
refuse copyright_two_lines "-DQUINDLE_COPYRIGHT=© 2026
Quindle authors" "QUINDLE_COPYRIGHT $text_rule"
refuse copyright_terminal_escape $'-DQUINDLE_COPYRIGHT=\e[31m© 2026' "QUINDLE_COPYRIGHT $text_rule"
refuse copyright_blank "-DQUINDLE_COPYRIGHT=  " "QUINDLE_COPYRIGHT $text_rule"
refuse site_with_tab $'-DQUINDLE_SITE_TEXT=www.\texample.org' "QUINDLE_SITE_TEXT $text_rule"
refuse site_too_long "-DQUINDLE_SITE_TEXT=$long" "QUINDLE_SITE_TEXT $text_rule"
refuse company_package_field "-DQUINDLE_COMPANY_NAME=Quindle
Depends: evil" "QUINDLE_COMPANY_NAME $text_rule"
refuse maintainer_without_address "-DQUINDLE_MAINTAINER=Jo Doe" "QUINDLE_MAINTAINER $maintainer_rule"
refuse maintainer_list "-DQUINDLE_MAINTAINER=Jo, Doe <jo@example.org>" "QUINDLE_MAINTAINER $maintainer_rule"
refuse maintainer_made_of_company "-DQUINDLE_COMPANY_NAME=Quindle <dev>" \
    "QUINDLE_MAINTAINER (unset, it is made of QUINDLE_COMPANY_NAME and QUINDLE_EMAIL) $maintainer_rule"

for i in "${!names[@]}"; do
    cmake -S "$source_dir" -B "$scratch/${names[$i]}" -G Ninja -DBUILD_TESTING=OFF \
        "${arguments[$i]}" >/dev/null 2>"$scratch/${names[$i]}.errors" &
done
wait

failed=0
for i in "${!names[@]}"; do
    errors="$scratch/${names[$i]}.errors"
    if [ "$(grep -c '^CMake Error' "$errors")" -ne 1 ] ||
        ! grep -qxF "   ${expected[$i]}" "$errors"; then
        echo "${names[$i]}: expected one error with the line \"${expected[$i]}\"; got:"
        cat "$errors"
        failed=1
    fi
done
echo "${#names[@]} hostile settings tried"
exit "$failed"
