# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# Two builds of one commit give the same bytes, wherever the source and the build folder lie.
#
# The time that every stamp of the build takes (the built-in fonts, the resources, the package)
# is SOURCE_DATE_EPOCH, the variable that reproducible-build tools agree on: the one in the
# environment when set, otherwise the time of the last commit, otherwise, outside a git
# checkout, the release date of ProductInfo.cmake.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(_quindle_epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE _quindle_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT _quindle_epoch MATCHES "^[0-9]+$")
        # Days since 1970-01-01 of the release date (the proleptic Gregorian calendar).
        string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" _ "${QUINDLE_RELEASE_DATE}")
        set(_y ${CMAKE_MATCH_1})
        set(_m ${CMAKE_MATCH_2})
        set(_d ${CMAKE_MATCH_3})
        if(_m LESS_EQUAL 2)
            math(EXPR _y "${_y} - 1")
            math(EXPR _m "${_m} + 9")
        else()
            math(EXPR _m "${_m} - 3")
        endif()
        math(EXPR _quindle_epoch "86400 * (${_y} * 365 + ${_y} / 4 - ${_y} / 100 + ${_y} / 400 \
+ (153 * ${_m} + 2) / 5 + ${_d} - 1 - 719468)")
    endif()
endif()
if(NOT _quindle_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${_quindle_epoch}\", not a number of seconds")
endif()
set(QUINDLE_SOURCE_DATE_EPOCH "${_quindle_epoch}")

# Every command that makes a file during the build sees it: rcc stamps the resources with it
# and fontTools the fonts' head table.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "\"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${QUINDLE_SOURCE_DATE_EPOCH}")

# The folders' names stay out of the program: debug information, __FILE__ and so the build id
# name the files from the top of the source, "." (as Debian's dpkg-buildflags does), and from
# the build folder, "./build". The build folder comes last, since it may lie inside the source,
# and the last matching map wins.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
        "-ffile-prefix-map=${PROJECT_BINARY_DIR}=./build")
endif()
