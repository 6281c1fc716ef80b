// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "base/fatal_check.h"
#include "engine/arrangement.h"
#include "tests/monkey/still_clock_random.h"
#include "tests/support/url_recorder.h"

namespace quindle {
namespace {

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

struct FatalCase {
    const char* name;
    void (*fail)();
};

class FatalEndTest : public testing::TestWithParam<FatalCase> {};

// A failed check inside a handler of the running program, with its windows up and its event
// loop running, ends the process by SIGABRT at once: the handler goes no further, nothing is
// unwound, no exit handler runs and nothing is printed.
TEST_P(FatalEndTest, EndsTheRunningProgramAtOnce) {
    EXPECT_EXIT(
        {
            qInstallMessageHandler(Silent);
            StillClockRandom random(1.0f);
            UrlRecorder urls;
            Program program(random, SystemLinkOpener());
            program.Start();
            std::atexit([] { std::fputs("exit handlers ran\n", stderr); });
            QTimer::singleShot(0, [] {
                struct Unwound {
                    ~Unwound() { std::fputs("unwound\n", stderr); }
                } unwound;
                GetParam().fail();
                std::fputs("went on\n", stderr);
            });
            QApplication::exec();
            std::fputs("the event loop returned\n", stderr);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGABRT), "^$");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FatalEndTest,
    testing::Values(
        FatalCase{"PositionZero", [] { Arrangement()[0] = 2; }},
        FatalCase{"PositionAfterTheLast",
                  [] { static_cast<void>(static_cast<const Arrangement&>(Arrangement())[54]); }},
        FatalCase{"TheLowestPosition", [] { Arrangement()[INT16_MIN] = 2; }},
        FatalCase{"SumAboveTheRange", [] { static_cast<void>(CheckedSum(INT16_MAX, 1)); }},
        FatalCase{"SumBelowTheRange", [] { static_cast<void>(CheckedSum(INT16_MIN, -1)); }}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
