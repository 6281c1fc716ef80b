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

set(QUINDLE_COMPANY_NAME "The Quindle developers"
    CACHE STRING "The maker's name, shown in the version record and the package")
set(QUINDLE_COPYRIGHT "Copyright (c) 2026 The Quindle developers"
    CACHE STRING "The maker's copyright line, shown in the About box")
