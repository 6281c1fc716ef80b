// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/x11_window_properties.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <string_view>

// From Xlib, whose header defines macros (Bool, Status, None) that Qt's headers refuse.
extern "C" char* XDisplayString(Display* display);

namespace quindle::x11 {

xcb_connection_t* Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->connection();
}

ConnectionPointer ConnectionOfItsOwn() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return {nullptr, &xcb_disconnect};
    }
    ConnectionPointer own(xcb_connect(XDisplayString(x11->display()), nullptr), &xcb_disconnect);
    // xcb hands back a connection in its error state rather than none.
    if (xcb_connection_has_error(own.get()) != 0) {
        own.reset();
    }
    return own;
}

namespace {

// In the order of NamedAtom.
constexpr std::array<std::string_view, 9> kAtomNames{
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_STARTUP_ID",
    "_NET_SUPPORTED",
    "_NET_WM_ICON",
    "_NET_WM_STATE",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "UTF8_STRING",
};
static_assert(kAtomNames.size() == static_cast<std::size_t>(NamedAtom::Utf8String) + 1);

using Atoms = std::array<xcb_atom_t, kAtomNames.size()>;

}  // namespace

xcb_atom_t Atom(xcb_connection_t* connection, NamedAtom atom) {
    // An atom stays the same for as long as its server runs; another connection may lead to
    // another server. Each lookup is a round trip, so the first one asks for all of them: the
    // requests go out together and their replies come back together.
    static std::map<xcb_connection_t*, Atoms> known;
    const auto [place, added] = known.try_emplace(connection);
    Atoms& atoms = place->second;
    if (added) {
        std::array<xcb_intern_atom_cookie_t, kAtomNames.size()> asked{};
        std::transform(kAtomNames.begin(), kAtomNames.end(), asked.begin(),
                       [connection](std::string_view name) {
                           return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()),
                                                  name.data());
                       });
        std::transform(asked.begin(), asked.end(), atoms.begin(),
                       [connection](xcb_intern_atom_cookie_t cookie) {
                           const ReplyPointer<xcb_intern_atom_reply_t> reply(
                               xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
                           return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
                       });
    }
    return atoms[static_cast<std::size_t>(atom)];
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window) {
    // A server of one screen, as nearly every one is now, has one root, which the connection's
    // setup names; asking the server would take a round trip.
    const xcb_setup_t* setup = xcb_get_setup(connection);
    if (setup != nullptr && xcb_setup_roots_length(setup) == 1) {
        return xcb_setup_roots_iterator(setup).data->root;
    }
    const ReplyPointer<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply == nullptr ? xcb_window_t{XCB_WINDOW_NONE} : reply->root;
}

std::optional<std::vector<uint32_t>> Property32(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type) {
    // Read in pieces of this many values until the server says that nothing is left.
    constexpr uint32_t kPiece = 1024;
    std::vector<uint32_t> values;
    for (;;) {
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, property, type,
                                                    static_cast<uint32_t>(values.size()), kPiece),
                                   nullptr),
            &std::free);
        if (reply == nullptr || reply->type != type || reply->format != 32) {
            return std::nullopt;
        }
        const auto* piece = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
        values.insert(values.end(), piece, piece + xcb_get_property_value_length(reply.get()) / 4);
        if (reply->bytes_after == 0) {
            return values;
        }
    }
}

}  // namespace quindle::x11
