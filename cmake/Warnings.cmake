# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers

# Every target of the project is built with warnings as errors.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra -Wpedantic -Werror)
elseif(MSVC)
    # The sources and the generated product texts are UTF-8 ("©").
    add_compile_options(/W4 /WX /utf-8)
endif()
