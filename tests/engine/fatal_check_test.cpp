// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "base/fatal_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/arrangement.h"
#include "engine/draw.h"
#include "engine/trick.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"

namespace quindle {
namespace {

// Answers after the third draw nothing, so the values of three answers carry the trick on until
// the 16-bit answer counter overflows at answer 32768.
void AnswerUntilTheCounterOverflows() {
    ScriptedRandom random;
    random.AppendRepeated(0.0f, 3 * 21);
    RecordingView view;
    Trick trick(view, random);
    for (int i = 0; i <= std::numeric_limits<std::int16_t>::max(); ++i) {
        trick.Command2_Click();
        view.ClearCalls();
    }
}

struct FatalCase {
    const char* name;
    std::function<void()> run;
};

void PrintTo(const FatalCase& c, std::ostream* out) {
    *out << c.name;
}

class FatalCheckDeath : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalCheckDeath, EndsTheProgram) {
    EXPECT_DEATH(GetParam().run(), "");
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FatalCheckDeath,
    testing::Values(
        FatalCase{"PositionZero", [] { Arrangement()[0] = 2; }},
        FatalCase{"PositionAfterTheLast",
                  [] { static_cast<void>(static_cast<const Arrangement&>(Arrangement())[54]); }},
        FatalCase{"SumAboveTheRange", [] { static_cast<void>(CheckedSum(32767, 1)); }},
        FatalCase{"SumBelowTheRange", [] { static_cast<void>(CheckedSum(-32768, -1)); }},
        FatalCase{"DrawOfANonFiniteProduct",
                  [] { static_cast<void>(Draw(std::numeric_limits<float>::infinity(), 52, 2)); }},
        FatalCase{"DrawBeyond16Bits", [] { static_cast<void>(Draw(1e6f, 52, 2)); }},
        FatalCase{"AnswerCounterOverflow", AnswerUntilTheCounterOverflows},
        FatalCase{"AnswerWithoutAColumn",
                  [] {
                      ScriptedRandom random;
                      RecordingView view;
                      Trick(view, random).PickColumn();
                  }}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
