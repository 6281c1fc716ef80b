// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/frame_icon.h"

#include <vector>

#ifdef QUINDLE_X11
#include <QWindow>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/run_length_image.h"
#include "platform/x11_window_properties.h"
#endif

namespace quindle {

#ifdef QUINDLE_X11
namespace {

// Sets the window's _NET_WM_ICON: one picture after another, each as its width, its height and
// its pixels row by row, ARGB32 with the alpha not premultiplied.
void WriteIconProperty(xcb_connection_t* connection, const QWidget& window,
                       std::span<const uint32_t> values) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()),
                        x11::Atom(connection, x11::NamedAtom::NetWmIcon), XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(values.size()), values.data());
}

}  // namespace
#endif

void ShowFrameIcon(QWidget& window, std::span<const RunLengthPicture> pictures) {
#ifdef QUINDLE_X11
    if (xcb_connection_t* connection = x11::Connection()) {
        // The server counts in 32-bit units, 7 of which the request's header takes (with the
        // length of a big request); every server allows at least 4,096.
        const std::size_t room = xcb_get_maximum_request_length(connection) - 7;
        std::size_t length = 0;
        std::size_t fitting = 0;
        for (const RunLengthPicture& picture : pictures) {
            const std::size_t more = 2 + static_cast<std::size_t>(picture.size) * picture.size;
            if (length + more > room) {
                break;
            }
            length += more;
            ++fitting;
        }
        // Not cleared first: every value is written below.
        const auto values = std::make_unique_for_overwrite<uint32_t[]>(length);
        uint32_t* at = values.get();
        for (const RunLengthPicture& picture : pictures.first(fitting)) {
            *at++ = static_cast<uint32_t>(picture.size);
            *at++ = static_cast<uint32_t>(picture.size);
            FillFromRuns<uint32_t, uint32_t>(reinterpret_cast<uchar*>(at), picture.size * 4,
                                             picture.size, picture.size, picture.runs,
                                             [](uint32_t pixel) { return pixel; });
            at += static_cast<std::size_t>(picture.size) * picture.size;
        }
        WriteIconProperty(connection, window, {values.get(), length});
        return;
    }
#endif
    window.setWindowIcon(RunLengthIcon({pictures.begin(), pictures.end()}));
}

void ShowNoFrameIcon(QWidget& window) {
#ifdef QUINDLE_X11
    if (xcb_connection_t* connection = x11::Connection()) {
        // One picture of one pixel that shows nothing.
        const uint32_t nothing[] = {1, 1, 0};
        WriteIconProperty(connection, window, nothing);
    }
#else
    Q_UNUSED(window);
#endif
}

}  // namespace quindle
