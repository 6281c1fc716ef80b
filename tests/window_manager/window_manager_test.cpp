// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The program's two windows under a real X11 window manager, started by x11_session.sh: where
// their frames appear, what the window manager allows them, and where the keyboard goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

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

QString Describe(const QRect& frame) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

void ExpectCentreAt(const QRect& frame, double x, double y, const QString& what) {
    // A frame of odd width or height has its centre between two pixels.
    EXPECT_LE(std::abs(frame.x() + frame.width() / 2.0 - x), 1.0)
        << what.toStdString() << " frame " << Describe(frame).toStdString();
    EXPECT_LE(std::abs(frame.y() + frame.height() / 2.0 - y), 1.0)
        << what.toStdString() << " frame " << Describe(frame).toStdString();
}

void ExpectCentredOn(const QRect& frame, const QRect& owner, const QString& what) {
    ExpectCentreAt(frame, owner.x() + owner.width() / 2.0, owner.y() + owner.height() / 2.0,
                   what + QStringLiteral(" over ") + Describe(owner));
}

void ExpectNoMaximise(const QStringList& allowed, const char* what) {
    EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))) << what;
    EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"))) << what;
}

// The About box opens afresh each time, and the window manager may not know its owner's frame
// at the first opening: each of several openings right after the start must find it.
constexpr int kAboutOpenings = 3;

TEST_F(WindowManagerTest, BothFramesAppearCentredFromTheFirstFrameAndAtEveryOpening) {
    struct Expected {
        QSize screen;
        QPointF centre;
    };
    const QSize screen = Screen();
    const Expected expected = screen == QSize(1280, 1024) ? Expected{{1280, 1024}, {640, 512}}
                                                          : Expected{{1024, 768}, {512, 384}};
    ASSERT_EQ(screen, expected.screen);
    // Read when the window first shows: it never moves after that.
    const QRect table = X11Window(Window()).SettledFrame();
    ExpectCentreAt(table, expected.centre.x(), expected.centre.y(), QStringLiteral("main window"));
    for (int opening = 1; opening <= kAboutOpenings; ++opening) {
        WithActiveAboutBox([&](AboutML& box) {
            ExpectCentredOn(X11Window(box).SettledFrame(), table,
                            QStringLiteral("About box at opening %1").arg(opening));
            box.Unload();
        });
    }
    EXPECT_EQ(X11Window(Window()).Frame(), table) << "the main window moved";
}

TEST_F(WindowManagerTest, TheMainWindowCarriesEveryIconPictureAndCannotBeMaximised) {
    const X11Window table(Window());
    const QList<QImage> pictures = table.IconPictures();
    QList<int> sizes;
    for (const QImage& picture : pictures) {
        sizes.append(picture.width());
        const QImage installed(QDir(QStringLiteral(QUINDLE_ICON_DIR))
                                   .filePath(QString::number(picture.width()) + ".png"));
        EXPECT_EQ(picture, installed.convertToFormat(QImage::Format_ARGB32))
            << "the " << picture.width() << " x " << picture.height() << " picture";
    }
    EXPECT_EQ(sizes, QList<int>({16, 24, 32, 48, 64, 128, 256}));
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
        // Without a picture of its own KWin would show its owner's.
        const QList<QImage> pictures = about.IconPictures();
        ASSERT_FALSE(pictures.isEmpty());
        for (const QImage& picture : pictures) {
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    EXPECT_EQ(qAlpha(picture.pixel(x, y)), 0) << "pixel " << x << ", " << y;
                }
            }
        }
        const QStringList allowed = about.Atoms(QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
        EXPECT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
        ExpectNoMaximise(allowed, "About box");
        // Openbox gives every normal, dialog and utility window a minimise action, whatever
        // the window asks for; xfwm4, KWin and mutter follow the window's hints.
        if (X11Window::WindowManagerName() != QStringLiteral("Openbox")) {
            EXPECT_FALSE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")));
        }
        box.Unload();
    });
}

// A native window made for the About box before it is shown makes native windows of all its
// owner's children too (Qt's native siblings), for the rest of the run.
TEST_F(WindowManagerTest, OpeningTheAboutBoxMakesNoNativeWindowsOfTheMainWindowsChildren) {
    const auto nativeChildren = [this] {
        std::string native;
        for (const QWidget* child : Window().findChildren<QWidget*>()) {
            if (!child->isWindow() && child->testAttribute(Qt::WA_NativeWindow)) {
                native += child->objectName().toStdString() + " (" +
                          child->metaObject()->className() + ") ";
            }
        }
        return native;
    };
    EXPECT_EQ(nativeChildren(), "");
    WithActiveAboutBox([](AboutML& box) { box.Unload(); });
    EXPECT_EQ(nativeChildren(), "");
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
    const QRect table = X11Window(Window()).SettledFrame();
    EXPECT_EQ(table.top(), 0);
    EXPECT_LE(std::abs(table.x() + table.width() / 2.0 - expected.centreX), 1.0)
        << table.x() << " " << table.width();
    for (int opening = 1; opening <= kAboutOpenings; ++opening) {
        WithActiveAboutBox([&](AboutML& box) {
            const QRect about = X11Window(box).SettledFrame();
            EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(about))
                << Describe(about).toStdString();
            ExpectCentredOn(about, table, QStringLiteral("About box at opening %1").arg(opening));
            box.Unload();
        });
    }
}

// Any client of the display can state a window's frame: the window manager (here one that
// states absurd widths and keeps windows where they ask to be) or an ordinary program that
// overwrites what the real one states. Both windows stay wholly on the screen all the same.
TEST_F(WindowManagerTest, UnderAbsurdFrameWidthsBothWindowsStayOnTheScreen) {
    const QRect screen(QPoint(0, 0), Screen());
    ASSERT_EQ(screen.size(), QSize(1024, 768));
    const QRect table = X11Window(Window()).Client();
    EXPECT_TRUE(screen.contains(table)) << Describe(table).toStdString();
    for (int opening = 1; opening <= kAboutOpenings; ++opening) {
        WithActiveAboutBox([&](AboutML& box) {
            const QRect about = X11Window(box).Client();
            EXPECT_TRUE(screen.contains(about))
                << "opening " << opening << ": " << Describe(about).toStdString();
            box.Unload();
        });
    }
}

}  // namespace
}  // namespace quindle
