// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// startup-listener   (on the X server that DISPLAY names)
// Listens on the root window as a desktop's launcher does for the messages of the
// freedesktop.org startup notification protocol, and prints each whole message as one line.
// It prints "ready" once it listens, and runs until it is stopped.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main() {
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        std::fputs("startup-listener: cannot connect to the X server\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
    // The messages go to the root window with the property-change mask.
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server listens for us before anyone is told to start.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::puts("ready");
    std::fflush(stdout);

    std::string message;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const Reply<xcb_generic_event_t> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            continue;
        }
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (client->format != 8 || (client->type != begin && client->type != more)) {
            continue;
        }
        if (client->type == begin) {
            message.clear();
        }
        // Each piece carries up to 20 bytes; the message ends at its first zero byte.
        const char* piece = reinterpret_cast<const char*>(client->data.data8);
        const std::size_t length = strnlen(piece, 20);
        message.append(piece, length);
        if (length < 20) {
            std::printf("%s\n", message.c_str());
            std::fflush(stdout);
            message.clear();
        }
    }
    return 0;
}
