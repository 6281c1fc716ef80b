// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/window_manager.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <optional>

#include "platform/frame_placement.h"

#ifdef QUINDLE_X11
#include <poll.h>

#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/frame_extents.h"
#include "platform/window_gravity.h"
#include "platform/x11_window_properties.h"
#endif

namespace quindle {
namespace {

// The window placed as if it had no frame.
QRect CentredClient(const QWidget& window, const QRect& target, const QRect& available) {
    return {CentredFrameTopLeft(window.size(), target, available), window.size()};
}

#ifdef QUINDLE_X11
using x11::Atom;
using x11::NamedAtom;
using x11::Property32;
using x11::ReplyPointer;
using x11::RootOf;

std::vector<uint32_t> Values32(xcb_connection_t* connection, xcb_window_t window,
                               xcb_atom_t property, xcb_atom_t type) {
    return Property32(connection, window, property, type).value_or(std::vector<uint32_t>{});
}

// The frame that the window manager states for window, where the statement can be trusted.
std::optional<QMargins> StatedFrameMargins(xcb_connection_t* connection, const QWindow& window) {
    const QScreen* screen = window.screen();
    // On a degenerate screen no frame is worth trusting, nor can its size be taken.
    if (screen == nullptr || IsDegenerate(screen->geometry())) {
        return std::nullopt;
    }
    return CheckedFrameMargins(
        Values32(connection, static_cast<xcb_window_t>(window.winId()),
                 Atom(connection, NamedAtom::NetFrameExtents), XCB_ATOM_CARDINAL),
        screen->geometry().size() * screen->devicePixelRatio(), window.devicePixelRatio());
}

// Where window is on its screen, in its own pixels, as the X server has it now: Qt hears of a
// move by the window manager only later.
std::optional<QPoint> ClientPlace(xcb_connection_t* connection, const QWindow& window) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const ReplyPointer<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, RootOf(connection, id), 0, 0),
            nullptr),
        &std::free);
    if (place == nullptr) {
        return std::nullopt;
    }
    // A screen's top-left corner is the same in device pixels and in the window's own.
    const QPoint origin = window.screen()->geometry().topLeft();
    const QPointF device(place->dst_x, place->dst_y);
    return origin + ((device - origin) / window.devicePixelRatio()).toPoint();
}

// The window manager answers a request for the frame within a few milliseconds; one that has
// not answered after this is taken not to know the frame.
constexpr auto kFrameAnswerTime = std::chrono::milliseconds(300);

// Waits for a PropertyNotify of property on window, or until giveUp; whether it came.
bool AwaitPropertyChange(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         std::chrono::steady_clock::time_point giveUp) {
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (const ReplyPointer<xcb_generic_event_t> event{xcb_poll_for_event(connection),
                                                             &std::free}) {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == window &&
                notify->atom == property) {
                return true;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection) != 0 ||
            poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
    }
}

// The frame that the window manager is going to put around window, which is not shown yet,
// where it offers to tell it beforehand (_NET_REQUEST_FRAME_EXTENTS) and its answer can be
// trusted and is a frame. The answer is awaited on a connection of its own, so that nothing else of
// the program runs meanwhile.
std::optional<QMargins> AnnouncedFrameMargins(xcb_connection_t* connection, QWindow& window) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    if (root == XCB_WINDOW_NONE) {
        return std::nullopt;
    }
    const xcb_atom_t request = Atom(connection, NamedAtom::NetRequestFrameExtents);
    const std::vector<uint32_t> supported =
        Values32(connection, root, Atom(connection, NamedAtom::NetSupported), XCB_ATOM_ATOM);
    if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
        return std::nullopt;
    }
    const x11::ConnectionPointer watcher = x11::ConnectionOfItsOwn();
    if (watcher == nullptr) {
        return std::nullopt;
    }
    // The window's property changes reach the watcher from here on: it sends the request itself,
    // after this.
    const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(watcher.get(), id, XCB_CW_EVENT_MASK, &changes);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(watcher.get(), 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(watcher.get());
    if (!AwaitPropertyChange(watcher.get(), id, Atom(connection, NamedAtom::NetFrameExtents),
                             std::chrono::steady_clock::now() + kFrameAnswerTime)) {
        return std::nullopt;
    }
    // Mutter 48 answers "no frame" and then puts a title bar on the window all the same; without
    // a frame, the window manager's own placement is the same as this program's.
    const std::optional<QMargins> frame = StatedFrameMargins(connection, window);
    return frame == QMargins() ? std::nullopt : frame;
}

// ICCCM's WM_SIZE_HINTS: eighteen values, the flags first and the window gravity last.
constexpr std::size_t kSizeHintsLength = 18;
constexpr std::size_t kGravityIndex = 17;
constexpr uint32_t kGravityGiven = 1U << 9;

// X11 numbers its gravities from NorthWestGravity (1) to SouthEastGravity (9), row by row.
uint32_t X11Gravity(WindowGravity gravity) {
    const auto step = [](Anchor anchor) -> uint32_t {
        return anchor == Anchor::Start ? 0 : anchor == Anchor::Centre ? 1 : 2;
    };
    return 1 + step(gravity.horizontal) + 3 * step(gravity.vertical);
}

// Shows window with the gravity in its size hints, beside the hints that Qt writes. Qt writes
// its own just before it maps the window, and the window manager reads them when it sees the
// window mapped; while the server is held, it cannot read them until ours are written too.
void ShowWithGravity(xcb_connection_t* connection, QWidget& window, WindowGravity gravity) {
    xcb_grab_server(connection);
    window.show();
    const auto id = static_cast<xcb_window_t>(window.windowHandle()->winId());
    std::vector<uint32_t> hints =
        Values32(connection, id, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    hints.resize(std::max(hints.size(), kSizeHintsLength));
    hints[0] |= kGravityGiven;
    hints[kGravityIndex] = X11Gravity(gravity);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, static_cast<uint32_t>(hints.size()),
                        hints.data());
    xcb_ungrab_server(connection);
    xcb_flush(connection);
}

// Adds the states that keep window off the taskbar and the pager; Qt keeps the states that an
// unmapped window carries when it maps it, and adds its own.
void KeepOffTaskbar(xcb_connection_t* connection, const QWindow& window) {
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t state = Atom(connection, NamedAtom::NetWmState);
    std::vector<uint32_t> states = Values32(connection, id, state, XCB_ATOM_ATOM);
    for (const NamedAtom name :
         {NamedAtom::NetWmStateSkipTaskbar, NamedAtom::NetWmStateSkipPager}) {
        const xcb_atom_t skip = Atom(connection, name);
        if (std::find(states.begin(), states.end(), skip) == states.end()) {
            states.push_back(skip);
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}
#endif

}  // namespace

void ShowFrameCentred(QWidget& window, const QRect& target, const QRect& available,
                      TaskbarEntry entry) {
    const QRect client = CentredClient(window, target, available);
    window.setGeometry(client);
#ifdef QUINDLE_X11
    if (xcb_connection_t* connection = x11::Connection()) {
        QWindow& handle = *window.windowHandle();
        if (entry == TaskbarEntry::None) {
            KeepOffTaskbar(connection, handle);
        }
        if (const std::optional<QMargins> frame = AnnouncedFrameMargins(connection, handle)) {
            const QPoint frameTopLeft =
                CentredFrameTopLeft(window.size().grownBy(*frame), target, available);
            window.setGeometry(
                QRect(frameTopLeft + QPoint(frame->left(), frame->top()), window.size()));
            window.show();
        } else {
            // The window manager places the frame it knows where this places the window.
            ShowWithGravity(connection, window, GravityWithin(client, available));
        }
        return;
    }
#endif
    // Elsewhere a tool window's type alone keeps it off the taskbar.
    Q_UNUSED(entry);
    window.show();
}

QRect FrameGeometry(const QWidget& window) {
#ifdef QUINDLE_X11
    xcb_connection_t* connection = x11::Connection();
    const QWindow* handle = window.windowHandle();
    // A degenerate screen (under a scale factor of 0 or nan) maps no place of the X server's to
    // the window's own pixels.
    if (connection != nullptr && handle != nullptr && handle->screen() != nullptr &&
        !IsDegenerate(handle->screen()->geometry())) {
        if (const std::optional<QPoint> place = ClientPlace(connection, *handle)) {
            return QRect(*place, window.size())
                .marginsAdded(StatedFrameMargins(connection, *handle).value_or(QMargins()));
        }
    }
#endif
    return window.frameGeometry();
}

void StayUnmaximised(QWidget& window, const QEvent& event) {
    if (event.type() == QEvent::WindowStateChange && window.isMaximized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    } else if (event.type() == QEvent::Resize &&
               (window.windowState() &
                (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0 &&
               window.minimumSize() == window.maximumSize() && !IsDegenerate(window.geometry()) &&
               window.size() != window.minimumSize() && window.windowHandle() != nullptr) {
        // The window system has kept the maximised size: weston 14 ignores Qt 6.8's request to
        // leave the state while the window does not show it yet. Asked again once it does, it
        // hands the window its own size back.
        QWindow* const handle = window.windowHandle();
        QTimer::singleShot(0, handle,
                           [handle] { handle->setWindowStates(handle->windowStates()); });
    }
}

}  // namespace quindle
