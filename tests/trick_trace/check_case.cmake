# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# Runs TOOL on CASE.in; checks the exit status against STATUS, standard output against CASE.out
# when it exists, and that a failure says why in one line on standard error.
execute_process(
    COMMAND ${TOOL}
    INPUT_FILE ${CASE}.in
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)

if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; standard error:\n${errors}")
endif()

if(EXISTS ${CASE}.out)
    file(READ ${CASE}.out expected)
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "standard output differs from ${CASE}.out:\n${output}")
    endif()
endif()

if(STATUS EQUAL 0)
    if(NOT errors STREQUAL "")
        message(FATAL_ERROR "unexpected standard error:\n${errors}")
    endif()
else()
    if(NOT errors MATCHES "^trick-trace: [^\n]+\n$")
        message(FATAL_ERROR "expected one line of explanation on standard error, got:\n${errors}")
    endif()
endif()
