# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# Every target of the project is built with these warnings. The presets make them errors
# (CMAKE_COMPILE_WARNING_AS_ERROR); a plain configure, as a distribution runs it with its own
# compiler and flags, keeps them warnings.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic)
elseif(MSVC)
    # The sources and the generated product texts are UTF-8 ("©").
    add_compile_options(/W4 /utf-8)
endif()
