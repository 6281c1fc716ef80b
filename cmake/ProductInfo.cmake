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

set(QUINDLE_COMPANY_NAME "The Quindle developers"
    CACHE STRING "The maker's name, shown in the version record and the package")
# The About box shows the copyright line, the site and the e-mail address in fixed-size labels;
# the defaults fit them (tests/about checks the texts that a build uses).
set(QUINDLE_COPYRIGHT "© 2026 Quindle authors"
    CACHE STRING "The maker's copyright line, shown in the About box")

# The About box's links. The page address is a page of the site about this program.
set(QUINDLE_SITE_TEXT "www.example.org"
    CACHE STRING "The maker's site, as the About box shows it")
set(QUINDLE_PAGE_URL "https://www.example.org/quindle/"
    CACHE STRING "The page about the program that the About box's web link opens")
set(QUINDLE_EMAIL "hi@example.org"
    CACHE STRING "The maker's e-mail address, shown and opened by the About box")
set(QUINDLE_MAINTAINER "${QUINDLE_COMPANY_NAME} <${QUINDLE_EMAIL}>"
    CACHE STRING "The Debian package's maintainer and the changelog's signer: Name <address>")

# A header with all of the above, for the program's own copies.
configure_file(${CMAKE_CURRENT_LIST_DIR}/product_info.h.in
    ${PROJECT_BINARY_DIR}/generated/product_info.h @ONLY)
add_library(quindle_product_info INTERFACE)
target_include_directories(quindle_product_info INTERFACE ${PROJECT_BINARY_DIR}/generated)
