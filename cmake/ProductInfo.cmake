# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# The one place that holds the product's name, version texts, maker and links; every copy
# (the About box, the desktop files, the package, the Windows version record) is generated
# from these values.

set(QUINDLE_PRODUCT_NAME "Quindle")
# "1.00": major version, then the minor version in two digits.
math(EXPR _quindle_minor_tens "${PROJECT_VERSION_MINOR} / 10")
math(EXPR _quindle_minor_ones "${PROJECT_VERSION_MINOR} % 10")
set(QUINDLE_VERSION_TEXT
    "${PROJECT_VERSION_MAJOR}.${_quindle_minor_tens}${_quindle_minor_ones}")
# The day the version above was released, as the desktop's software centre shows it.
set(QUINDLE_RELEASE_DATE "2026-12-22")

# The desktop id: one reverse-DNS name for the desktop entry, the metainfo, the icon and the
# running program (QGuiApplication::desktopFileName), so the desktop finds the icon of a window.
set(QUINDLE_DESKTOP_ID "org.example.quindle")

# The maker's settings, which a packager sets with -D when configuring. Each is checked here
# against what every copy of it needs; the build checks the rest (about/settings_check.cpp):
# that the page address is one the toolkit opens, that the texts hold printable characters
# only, which the built-in font has, and that the About box's labels hold the texts it shows.
set(QUINDLE_COMPANY_NAME "The Quindle developers"
    CACHE STRING "The maker's name, shown in the version record and the package")
set(QUINDLE_COPYRIGHT "© 2026 Quindle authors"
    CACHE STRING "The maker's copyright line, shown in the About box")
# The About box's links. The page address is a page of the site about this program.
set(QUINDLE_SITE_TEXT "www.example.org"
    CACHE STRING "The maker's site, as the About box shows it")
set(QUINDLE_PAGE_URL "https://www.example.org/quindle/"
    CACHE STRING "The page about the program that the About box's web link opens")
set(QUINDLE_EMAIL "hi@example.org"
    CACHE STRING "The maker's e-mail address, shown and opened by the About box")
set(QUINDLE_MAINTAINER "" CACHE STRING
    "The Debian package's Maintainer, \"Name <address>\"; empty: the maker's name and address")
if(QUINDLE_MAINTAINER STREQUAL "")
    set(QUINDLE_MAINTAINER "${QUINDLE_COMPANY_NAME} <${QUINDLE_EMAIL}>")
endif()

# Each rule's message is one line: CMake reflows a message's text unless it starts with a blank.

# Every character of the ASCII control range, for the rules below.
string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30
    31 127 _quindle_controls)
set(_quindle_host_label "[A-Za-z0-9]([-A-Za-z0-9]*[A-Za-z0-9])?")
set(_quindle_domain "(${_quindle_host_label}\\.)+${_quindle_host_label}")
set(_quindle_email_pattern "[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*@${_quindle_domain}")
set(_quindle_email_rule "an e-mail address such as name@example.org, of at most 254 characters: \
letters, digits and . _ + - before the @, a domain name after it, and nothing else (no ?query)")

# Plain text: 1 to 200 bytes, not all blanks, without line breaks, tabs or other control
# characters, which would change the meaning of a file the text is copied into.
function(quindle_check_text setting)
    set(value "${${setting}}")
    string(LENGTH "${value}" length)
    if(value MATCHES "[${_quindle_controls}]" OR length GREATER 200 OR value MATCHES "^ *$")
        message(FATAL_ERROR " ${setting} must be plain printable text of 1 to 200 bytes, not "
            "blank, without line breaks, tabs or other control characters")
    endif()
endfunction()

function(quindle_check_email setting)
    string(LENGTH "${${setting}}" length)
    if(NOT "${${setting}}" MATCHES "^${_quindle_email_pattern}$" OR length GREATER 254)
        message(FATAL_ERROR " ${setting} must be ${_quindle_email_rule}")
    endif()
endfunction()

# An absolute address on the web, with no user name or password in it (they would stand in the
# clear in the program and its files). The build has the toolkit parse it as well.
function(quindle_check_page_url setting)
    set(value "${${setting}}")
    string(LENGTH "${value}" length)
    set(url_characters "-A-Za-z0-9._~!$&'()*+,;=:@/?#%")
    if(NOT value MATCHES "^https?://${_quindle_domain}(:[0-9]+)?([/?#][${url_characters}]*)?$"
        OR value MATCHES "%([^0-9A-Fa-f]|.[^0-9A-Fa-f]|.?$)" OR length GREATER 1000)
        message(FATAL_ERROR " ${setting} must be an absolute https:// or http:// address of at "
            "most 1000 characters: a host name, an optional port, then an optional path, query "
            "and fragment in URL characters (others written as %XX), with no user name")
    endif()
endfunction()

# "Name <address>", as Debian's Maintainer field takes it.
function(quindle_check_maintainer setting)
    quindle_check_text(${setting})
    if(NOT "${${setting}}" MATCHES "^[^<>,]*[^ <>,] <${_quindle_email_pattern}>$")
        set(made "")
        if("$CACHE{${setting}}" STREQUAL "")
            set(made " (unset, it is made of QUINDLE_COMPANY_NAME and QUINDLE_EMAIL)")
        endif()
        message(FATAL_ERROR " ${setting}${made} must be \"Name <address>\": a name without "
            "< > or commas, a blank, then in angle brackets ${_quindle_email_rule}")
    endif()
endfunction()

quindle_check_text(QUINDLE_COMPANY_NAME)
quindle_check_text(QUINDLE_COPYRIGHT)
quindle_check_text(QUINDLE_SITE_TEXT)
quindle_check_page_url(QUINDLE_PAGE_URL)
quindle_check_email(QUINDLE_EMAIL)
quindle_check_maintainer(QUINDLE_MAINTAINER)

# A text as the inside of a C++ string literal: printable ASCII stays as it is but for the
# backslash, the double quote and the question mark (trigraphs); every other byte becomes an
# octal escape, which never runs on into the next character.
function(quindle_cpp_text out text)
    string(HEX "${text}" hex)
    string(LENGTH "${hex}" length)
    set(escaped "")
    set(i 0)
    while(i LESS length)
        string(SUBSTRING "${hex}" ${i} 2 byte)
        math(EXPR code "0x${byte}")
        if(code GREATER_EQUAL 32 AND code LESS 127 AND NOT code EQUAL 34 AND NOT code EQUAL 63
            AND NOT code EQUAL 92)
            string(ASCII ${code} character)
            string(APPEND escaped "${character}")
        else()
            math(EXPR high "${code} / 64")
            math(EXPR middle "${code} / 8 % 8")
            math(EXPR low "${code} % 8")
            string(APPEND escaped "\\${high}${middle}${low}")
        endif()
        math(EXPR i "${i} + 2")
    endwhile()
    set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

foreach(setting IN ITEMS PRODUCT_NAME VERSION_TEXT DESKTOP_ID COMPANY_NAME COPYRIGHT SITE_TEXT
        PAGE_URL EMAIL)
    string(TOLOWER "${setting}" name)
    quindle_cpp_text(cpp_${name} "${QUINDLE_${setting}}")
endforeach()

# A header with all of the above, for the program's own copies.
configure_file(${CMAKE_CURRENT_LIST_DIR}/product_info.h.in
    ${PROJECT_BINARY_DIR}/generated/product_info.h @ONLY)
add_library(quindle_product_info INTERFACE)
target_include_directories(quindle_product_info INTERFACE ${PROJECT_BINARY_DIR}/generated)
