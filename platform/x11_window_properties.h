// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

// The window properties that the program reads and sets on X11 itself, through the X connection
// that Qt opened: what Qt does not tell the window manager. Built only where there is X11.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace quindle::x11 {

// A reply of xcb's, which the caller frees.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// Qt's connection to the X server; null on another platform (offscreen, Wayland).
xcb_connection_t* Connection();

using ConnectionPointer = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// A connection of the program's own to the display that Qt opened, for what Qt must not see;
// null where it cannot be opened.
ConnectionPointer ConnectionOfItsOwn();

// The atoms that the program names.
enum class NamedAtom {
    NetFrameExtents,
    NetRequestFrameExtents,
    NetStartupId,
    NetSupported,
    NetWmIcon,
    NetWmState,
    NetWmStateSkipPager,
    NetWmStateSkipTaskbar,
    Utf8String,
};

// That atom on the server of connection; XCB_ATOM_NONE when the server does not answer. The
// atoms are kept by the connection's address, which a connection opened after one was closed may
// have again: ask on connections that stay open, as Qt's does.
xcb_atom_t Atom(xcb_connection_t* connection, NamedAtom atom);

// The root window of window's screen; XCB_WINDOW_NONE when the server does not answer.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

// The 32-bit values of a property; nothing when the window does not carry it with that type.
std::optional<std::vector<uint32_t>> Property32(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type);

}  // namespace quindle::x11
