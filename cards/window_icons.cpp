// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "cards/window_icons.h"

#include "cards/sprite.h"

namespace quindle {

PixelCanvas DrawProgramIcon() {
    static const Sprite art = {
        "DDDDDDDDDDDDDDDD", "DWWWWWWDDWWWWWWD", "DW..RRLDDWb..bLD", "DW...RLDDWbbbbLD",
        "DW...RLDDWb..bLD", "DWR..RLDDWb..bLD", "DW.RR.LDDW....LD", "DW....LDDW..b.LD",
        "DWR.R.LDDW.bbbLD", "DWRRR.LDDWbbbbbD", "DW.R..LDDW..b.LD", "DW....LDDW....LD",
        "DW....LDDW....LD", "DWLLLLLDDWLLLLLD", "DLLLLLLDDLLLLLLD", "DDDDDDDDDDDDDDDD",
    };
    PixelCanvas icon(kIconSize, kIconSize, Colour::White);
    art.DrawOn(icon, 0, 0, Colour::Black);
    return icon;
}

PixelCanvas DrawAboutIcon() {
    static const Sprite art = {
        "TTTTTTTTTTTTTTTT", "LLLLLLLLLLLLLLLT", "LbbbbbbbbbbbbbLK", "LbbbbbbbbWbWbWLK",
        "LbbbbbbbbbbbbbLK", "LLLLLLLLLLLLLLLK", "LWWWWWWWWWWWWWLK", "LWWWWWWWWWWWWWLK",
        "LWWWWWWWWWWWWWLK", "LWWWWWWWWWWWWWLK", "LWWWWWWWWWWWWWLK", "LWWWWWWWWWWWWWLK",
        "LWWWWWWWWWWWWWLK", "LLLLLLLLLLLLLLLK", "TKKKKKKKKKKKKKKK", "TTTTTTTTTTTTTTTT",
    };
    PixelCanvas icon(kIconSize, kIconSize, Colour::Transparent);
    art.DrawOn(icon, 0, 0, Colour::Black);
    return icon;
}

}  // namespace quindle
