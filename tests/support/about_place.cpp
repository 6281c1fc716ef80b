// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/about_place.h"

namespace quindle {

const char* NameOf(AboutPlace place) {
    switch (place) {
        case AboutPlace::Background:
            return "Background";
        case AboutPlace::Frame1:
            return "Frame1";
        case AboutPlace::Label1:
            return "Label1";
        case AboutPlace::Label2:
            return "Label2";
        case AboutPlace::Label3:
            return "Label3";
        case AboutPlace::Label6:
            return "Label6";
        case AboutPlace::Label8:
            return "Label8";
        case AboutPlace::Label9:
            return "Label9";
        case AboutPlace::Label10:
            return "Label10";
        case AboutPlace::cmdOK:
            return "cmdOK";
        case AboutPlace::Owner:
            return "Owner";
        case AboutPlace::Nowhere:
            return "Nowhere";
    }
    return "?";
}

}  // namespace quindle
