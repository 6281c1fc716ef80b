// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The program's own reading of X11 properties and atoms, on the X server of the session and on
// one more that the test starts itself.
#include "platform/x11_window_properties.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QWidget>
#include <numeric>
#include <string>

namespace quindle {
namespace {

xcb_atom_t InternedOn(xcb_connection_t* connection, const std::string& name) {
    const x11::ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

TEST(X11WindowProperties, ReadAPropertyOfThousandsOfValuesWhole) {
    xcb_connection_t* connection = x11::Connection();
    ASSERT_NE(connection, nullptr);
    QWidget window;
    const auto id = static_cast<xcb_window_t>(window.winId());
    std::vector<uint32_t> values(3000);
    std::iota(values.begin(), values.end(), 1U);
    const xcb_atom_t property = InternedOn(connection, "QUINDLE_MANY_VALUES");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_CARDINAL, 32,
                        static_cast<uint32_t>(values.size()), values.data());
    EXPECT_EQ(x11::Property32(connection, id, property, XCB_ATOM_CARDINAL), values);
    EXPECT_EQ(x11::Property32(connection, id, property, XCB_ATOM_ATOM), std::nullopt)
        << "a property of another type";
}

// An X server that the test starts itself, of the screens that its arguments give, and a
// connection to it; both end with the object.
class ServerOfItsOwn {
public:
    explicit ServerOfItsOwn(const QStringList& screens = {}) {
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral("Xvfb"),
                       QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                   QStringLiteral("-nolisten"), QStringLiteral("tcp")} +
                           screens);
        if (process_.waitForStarted() && process_.waitForReadyRead(10000)) {
            const std::string display = ":" + process_.readLine().trimmed().toStdString();
            connection_ = xcb_connect(display.c_str(), nullptr);
        }
    }
    ServerOfItsOwn(const ServerOfItsOwn&) = delete;
    ServerOfItsOwn& operator=(const ServerOfItsOwn&) = delete;
    ~ServerOfItsOwn() {
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
        process_.terminate();
        process_.waitForFinished();
    }

    // Null when Xvfb is missing or did not start.
    xcb_connection_t* Connection() const {
        return connection_ != nullptr && xcb_connection_has_error(connection_) == 0 ? connection_
                                                                                    : nullptr;
    }

private:
    QProcess process_;
    xcb_connection_t* connection_ = nullptr;
};

// Each named atom is the atom of its name on the server of the connection it is asked on, also
// where another server gives the same name another number.
TEST(X11WindowProperties, NamedAtomsAreThoseOfTheirServer) {
    xcb_connection_t* session = x11::Connection();
    ASSERT_NE(session, nullptr);
    const ServerOfItsOwn server;
    xcb_connection_t* other = server.Connection();
    ASSERT_NE(other, nullptr) << "Xvfb is missing or did not start";
    // Names interned first on the second server give the named atoms higher numbers there than
    // the session's server, where the toolkit interned them at its start.
    for (int i = 0; i < 1000; ++i) {
        const std::string padding = "QUINDLE_PADDING_" + std::to_string(i);
        xcb_discard_reply(
            other, xcb_intern_atom(other, 0, static_cast<uint16_t>(padding.size()), padding.c_str())
                       .sequence);
    }
    const struct {
        x11::NamedAtom atom;
        std::string name;
    } named[] = {
        {x11::NamedAtom::NetFrameExtents, "_NET_FRAME_EXTENTS"},
        {x11::NamedAtom::NetRequestFrameExtents, "_NET_REQUEST_FRAME_EXTENTS"},
        {x11::NamedAtom::NetStartupId, "_NET_STARTUP_ID"},
        {x11::NamedAtom::NetSupported, "_NET_SUPPORTED"},
        {x11::NamedAtom::NetWmIcon, "_NET_WM_ICON"},
        {x11::NamedAtom::NetWmState, "_NET_WM_STATE"},
        {x11::NamedAtom::NetWmStateSkipPager, "_NET_WM_STATE_SKIP_PAGER"},
        {x11::NamedAtom::NetWmStateSkipTaskbar, "_NET_WM_STATE_SKIP_TASKBAR"},
        {x11::NamedAtom::Utf8String, "UTF8_STRING"},
    };
    for (const auto& [atom, name] : named) {
        const xcb_atom_t here = x11::Atom(session, atom);
        const xcb_atom_t there = x11::Atom(other, atom);
        EXPECT_EQ(here, InternedOn(session, name)) << name;
        EXPECT_EQ(there, InternedOn(other, name)) << name;
        EXPECT_NE(here, there) << name;
    }
}

// The root of a window is that of its screen, on the session's server of one screen and on a
// server of two, where each screen has a root of its own.
TEST(X11WindowProperties, TheRootOfAWindowIsThatOfItsScreen) {
    xcb_connection_t* session = x11::Connection();
    ASSERT_NE(session, nullptr);
    QWidget window;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const x11::ReplyPointer<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(session, xcb_query_tree(session, id), nullptr), &std::free);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(x11::RootOf(session, id), tree->root);

    const ServerOfItsOwn server({QStringLiteral("-screen"), QStringLiteral("0"),
                                 QStringLiteral("640x480x24"), QStringLiteral("-screen"),
                                 QStringLiteral("1"), QStringLiteral("320x240x24")});
    xcb_connection_t* connection = server.Connection();
    ASSERT_NE(connection, nullptr) << "Xvfb is missing or did not start";
    int screens = 0;
    for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem != 0;
         xcb_screen_next(&screen), ++screens) {
        const xcb_window_t child = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, child, screen.data->root, 0, 0, 10, 10,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.data->root_visual, 0, nullptr);
        EXPECT_EQ(x11::RootOf(connection, child), screen.data->root) << "screen " << screens;
    }
    EXPECT_EQ(screens, 2);
}

}  // namespace
}  // namespace quindle
