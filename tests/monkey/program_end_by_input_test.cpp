// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "app/program.h"
#include "tests/monkey/still_clock_random.h"
#include "tests/monkey/window_user.h"

namespace quindle {
namespace {

QPoint Centre(const QWidget& widget) {
    return widget.mapToGlobal(widget.rect().center());
}

QPoint OnTitle(Form1& window, const char* menu) {
    QMenuBar& bar = *window.menuBar();
    return bar.mapToGlobal(
        bar.actionGeometry(window.findChild<QMenu*>(menu)->menuAction()).center());
}

// The ways a user ends the program through the window system, each started from the middle of
// a trick with a card drag under way.
struct EndCase {
    const char* name;
    void (*end)(Form1&, WindowUser&);
};

class ProgramEndByInputTest : public testing::TestWithParam<EndCase> {};

TEST_P(ProgramEndByInputTest, EndsTheEventLoopAtOnce) {
    // Ending the program ends the event loop for the whole process: a child of its own.
    EXPECT_EXIT(
        {
            StillClockRandom random(3.0f);
            Program program(random, SystemLinkOpener());
            program.Start();
            Form1& window = program.MainWindow();
            WindowUser user;
            if (!QTest::qWaitForWindowExposed(&window)) {
                std::_Exit(5);
            }
            WindowUser::Settle();
            user.ClickAt(Centre(window.ButtonControl(Button::Command3)));
            user.MoveTo(Centre(window.Picture1()[3]));
            user.Press();
            user.MoveTo(Centre(window.Picture2()));
            QTimer::singleShot(0, &window, [&] { GetParam().end(window, user); });
            QTimer::singleShot(5000, [] { std::_Exit(3); });
            const int code = QApplication::exec();
            std::_Exit(window.isVisible() ? 4 : code);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProgramEndByInputTest,
    testing::Values(EndCase{"AltGThenX",
                            [](Form1&, WindowUser& user) {
                                user.Release();
                                WindowUser::Settle();
                                user.Key(Qt::Key_G, Qt::AltModifier);
                                WindowUser::Settle();
                                user.Key(Qt::Key_X);
                            }},
                    EndCase{"ClickGameThenExit",
                            [](Form1& window, WindowUser& user) {
                                user.Release();
                                user.ClickAt(OnTitle(window, "GameMenu"));
                                WindowUser::Settle();
                                QMenu& game = *window.findChild<QMenu*>("GameMenu");
                                user.ClickAt(game.mapToGlobal(
                                    game.actionGeometry(game.actions().value(0)).center()));
                            }},
                    EndCase{"TheCloseButtonWhileDragging",
                            [](Form1& window, WindowUser&) { WindowUser::CloseWindow(window); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
