// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "tests/table/table_fixture.h"

namespace quindle {
namespace {

// Ending the program makes the event loop return; each case runs in a child process of its own
// so that the loop's end does not reach the other tests.
struct EndCase {
    const char* name;
    int answersFirst;
    std::function<void(Form1&)> end;
};

class ProgramEndTest : public TableTest, public testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEndTest, EndsTheEventLoopAtOnceInAnyState) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const EndCase& endCase = GetParam();
    EXPECT_EXIT(
        {
            Start();
            for (int answer = 0; answer < endCase.answersFirst; ++answer) {
                ColumnButton(Column::Two).click();
            }
            QTimer::singleShot(0, &Window(), [this, &endCase] { endCase.end(Window()); });
            // Should the loop not end, the child fails by timing out with another code.
            QTimer::singleShot(5000, [] { std::_Exit(3); });
            const int code = QApplication::exec();
            std::_Exit(Window().isVisible() ? 4 : code);
        },
        testing::ExitedWithCode(0), "");
}

QAction* ExitAction(Form1& form1) {
    return form1.menuBar()->actions()[0]->menu()->actions()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProgramEndTest,
    testing::Values(EndCase{"CloseAtStart", 0, [](Form1& form1) { form1.close(); }},
                    EndCase{"CloseAfterTwoAnswers", 2, [](Form1& form1) { form1.close(); }},
                    EndCase{"CloseAfterTheReveal", 3, [](Form1& form1) { form1.close(); }},
                    EndCase{"GameExitMidTrick", 1,
                            [](Form1& form1) { ExitAction(form1)->trigger(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
