// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The program's two windows under a real X11 window manager, started by x11_session.sh: where
// their frames appear, what the window manager allows them, and where the keyboard goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <functional>

#include "about/about_ml.h"
#include "app/program.h"
#include "engine/time_seeded_random.h"
#include "tests/surroundings/about_box_opening.h"
#include "tests/window_manager/x11_window.h"

namespace quindle {
namespace {

class WindowManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(X11Window::WindowManagerName().isEmpty()) << "no window manager runs";
        program_.Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }

    Form1& Window() { return program_.MainWindow(); }
    QSize Screen() { return Window().screen()->geometry().size(); }

    // Opens the About box and runs step once the box is up and active.
    void WithActiveAboutBox(const std::function<void(AboutML&)>& step) {
        WithAboutBox(
            Window(), [](const AboutML& box) { return QApplication::activeWindow() == &box; },
            step);
    }

    TimeSeededRandom random_;
    Program program_{random_};
};

void ExpectCentreAt(const QRect& frame, double x, double y, const char* what) {
    // A frame of odd width or height has its centre between two pixels.
    EXPECT_LE(std::abs(frame.x() + frame.width() / 2.0 - x), 1.0)
        << what << " frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
    EXPECT_LE(std::abs(frame.y() + frame.height() / 2.0 - y), 1.0)
        << what << " frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
        << frame.height();
}

void ExpectNoMaximise(const QStringList& allowed, const char* what) {
    EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))) << what;
    EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"))) << what;
}

TEST_F(WindowManagerTest, BothFramesAppearCentredOnALargeScreen) {
    ASSERT_EQ(Screen(), QSize(1024, 768));
    // Read at once when the window first shows: it never moves after that.
    const QRect table = X11Window(Window()).Frame();
    ExpectCentreAt(table, 512, 384, "main window");
    WithActiveAboutBox([&](AboutML& box) {
        ExpectCentreAt(X11Window(box).Frame(), 512, 384, "About box");
        box.Unload();
    });
}

TEST_F(WindowManagerTest, TheMainWindowCarriesEveryIconSizeAndCannotBeMaximised) {
    const X11Window table(Window());
    const QList<QSize> sizes{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                             {64, 64}, {128, 128}, {256, 256}};
    EXPECT_EQ(table.IconSizes(), sizes);
    const QStringList allowed = table.Atoms(QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")));
    ExpectNoMaximise(allowed, "main window");
}

TEST_F(WindowManagerTest, TheAboutBoxIsAModalToolOfTheMainWindowWithoutIconOrTaskbarEntry) {
    WithActiveAboutBox([&](AboutML& box) {
        const X11Window about(box);
        EXPECT_EQ(about.TransientFor(), Window().winId());
        const QStringList state = about.Atoms(QStringLiteral("_NET_WM_STATE"));
        EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_MODAL")));
        EXPECT_TRUE(state.contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")));
        EXPECT_TRUE(about.Atoms(QStringLiteral("_NET_WM_WINDOW_TYPE"))
                        .startsWith(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY")));
        EXPECT_TRUE(about.IconSizes().isEmpty());
        const QStringList allowed = about.Atoms(QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        ExpectNoMaximise(allowed, "About box");
        // Openbox gives every normal, dialog and utility window a minimise action, whatever
        // the window asks for; xfwm4 follows the window's hints.
        if (X11Window::WindowManagerName() == QStringLiteral("Xfwm4")) {
            EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")));
        }
        box.Unload();
    });
}

TEST_F(WindowManagerTest, AfterEnterClosesTheAboutBoxEnterAnswersColumnThree) {
    WithActiveAboutBox([](AboutML& box) {
        X11Window::PressKey(QStringLiteral("Return"));
        EXPECT_TRUE(QTest::qWaitFor([&box] { return !box.isVisible(); }))
            << "Enter did not close the About box";
    });
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Window(); }))
        << "the main window did not get the keyboard back";
    ASSERT_EQ(program_.TheTrick().PickCount(), 0);
    X11Window::PressKey(QStringLiteral("Return"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return program_.TheTrick().PickCount() == 1; }))
        << "Enter did not answer";
    EXPECT_EQ(program_.TheTrick().ChosenColumn(), Column::Three);
}

// On a screen too low for the window, the frame starts at the top of the screen, centred
// across it, so that the title bar and the menu bar can be reached; the About box still opens
// centred on the main window's frame, as far as the screen allows.
TEST_F(WindowManagerTest, OnASmallScreenTheTitleBarStaysOnTheScreen) {
    struct Expected {
        QSize screen;
        double centreX;
    };
    const QSize screen = Screen();
    const Expected expected =
        screen == QSize(800, 600) ? Expected{{800, 600}, 400} : Expected{{640, 480}, 320};
    ASSERT_EQ(screen, expected.screen);
    const QRect table = X11Window(Window()).Frame();
    EXPECT_EQ(table.top(), 0);
    EXPECT_LE(std::abs(table.x() + table.width() / 2.0 - expected.centreX), 1.0)
        << table.x() << " " << table.width();
    WithActiveAboutBox([&](AboutML& box) {
        const QRect about = X11Window(box).Frame();
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(about))
            << about.x() << "," << about.y() << " " << about.width() << "x" << about.height();
        ExpectCentreAt(about, table.x() + table.width() / 2.0, table.y() + table.height() / 2.0,
                       "About box");
        box.Unload();
    });
}

}  // namespace
}  // namespace quindle
