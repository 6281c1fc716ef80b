# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# What `cpack` makes of the installed program: on Linux a Debian package, whose dependencies
# dpkg-shlibdeps works out from the libraries that the program links.

set(CPACK_PACKAGE_NAME "quindle")
set(CPACK_PACKAGE_VENDOR "${QUINDLE_COMPANY_NAME}")
set(CPACK_PACKAGE_VERSION "${QUINDLE_VERSION_TEXT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The package's long description, in lines short enough for Debian's tools.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "${QUINDLE_PRODUCT_NAME} lays 21 playing cards on a green table in three columns of seven."
    "Pick one in your head and say three times in which column it lies: after the"
    "third answer ${QUINDLE_PRODUCT_NAME} shows your card.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QUINDLE_PAGE_URL}")
# The Maintainer field of the Debian package.
set(CPACK_PACKAGE_CONTACT "${QUINDLE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUINDLE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
# Debian's layout and stripping are done on the staged files (cmake/DebianLayout.cmake).
set(CPACK_STRIP_FILES OFF)
set(CPACK_QUINDLE_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake")
# The package's file and archive times are the build's SOURCE_DATE_EPOCH, also when cpack
# runs without it in the environment.
configure_file("${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake.in"
    "${PROJECT_BINARY_DIR}/CPackOptions.cmake" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackOptions.cmake")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR "DEB")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland plugin. Without it a Wayland desktop runs the program through XWayland, which
# works but may enlarge the window itself at a scaled desktop and so blur the cards.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
