// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The program's own reading of X11 properties and atoms, on the X server of the session and on
// one more that the test starts itself.
#include "platform/x11_window_properties.h"

#include <gtest/gtest.h>

#include <QProcess>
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

// Each named atom is the atom of its name on the server of the connection it is asked on, also
// where another server gives the same name another number.
TEST(X11WindowProperties, NamedAtomsAreThoseOfTheirServer) {
    xcb_connection_t* session = x11::Connection();
    ASSERT_NE(session, nullptr);
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(server.waitForStarted()) << "Xvfb is missing";
    ASSERT_TRUE(server.waitForReadyRead(10000)) << "Xvfb did not start";
    const std::string display = ":" + server.readLine().trimmed().toStdString();
    xcb_connection_t* other = xcb_connect(display.c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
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
    xcb_disconnect(other);
    server.terminate();
    server.waitForFinished();
}

}  // namespace
}  // namespace quindle
