# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# Run by cpack on the installed files before it makes the Debian package. Debian puts games in
# /usr/games, where `cmake --install` follows GNUInstallDirs' bin, and strips programs as
# dh_strip does: the symbols, the compilers' .comment and the .note section go, the build id
# stays.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/quindle" "${root}/games/quindle")
file(GLOB left "${root}/bin/*")
if(NOT left)
    file(REMOVE_RECURSE "${root}/bin")
endif()
execute_process(
    COMMAND "${CPACK_QUINDLE_STRIP}" --remove-section=.comment --remove-section=.note
        "${root}/games/quindle"
    COMMAND_ERROR_IS_FATAL ANY)
