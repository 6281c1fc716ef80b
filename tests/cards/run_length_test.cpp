// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "base/run_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quindle {
namespace {

struct FilledRun {
    int y;
    int x;
    int length;
    std::uint32_t pixel;
    bool operator==(const FilledRun&) const = default;
};

template <typename Pixel>
std::vector<FilledRun> Runs(const std::vector<std::uint8_t>& code, int width, int height,
                            bool* whole = nullptr) {
    std::vector<FilledRun> runs;
    const bool decoded =
        run_length::Decode<Pixel>(code, width, height, [&](int y, int x, int length, Pixel pixel) {
            runs.push_back({y, x, length, pixel});
        });
    if (whole != nullptr) {
        *whole = decoded;
    }
    return runs;
}

TEST(RunLength, EndsEveryRunAtTheEndOfItsRow) {
    const std::vector<std::uint8_t> pixels = {7, 7, 7, 7, 2, 2};
    const std::vector<std::uint8_t> code = run_length::Encode<std::uint8_t>(pixels, 3);
    EXPECT_EQ(code, (std::vector<std::uint8_t>{2, 7, 0, 7, 1, 2}));
    bool whole = false;
    EXPECT_EQ(Runs<std::uint8_t>(code, 3, 2, &whole),
              (std::vector<FilledRun>{{0, 0, 3, 7}, {1, 0, 1, 7}, {1, 1, 2, 2}}));
    EXPECT_TRUE(whole);
}

TEST(RunLength, WritesWidePixelsLeastSignificantByteFirst) {
    const std::vector<std::uint32_t> pixels = {0xFF102030, 0xFF102030, 0x00000000};
    const std::vector<std::uint8_t> code = run_length::Encode<std::uint32_t>(pixels, 3);
    EXPECT_EQ(code, (std::vector<std::uint8_t>{1, 0x30, 0x20, 0x10, 0xFF, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Runs<std::uint32_t>(code, 3, 1),
              (std::vector<FilledRun>{{0, 0, 2, 0xFF102030}, {0, 2, 1, 0}}));
}

TEST(RunLength, SplitsARowLongerThanTheLongestRun) {
    const std::vector<std::uint8_t> pixels(300, 5);
    const std::vector<std::uint8_t> code = run_length::Encode<std::uint8_t>(pixels, 300);
    EXPECT_EQ(code, (std::vector<std::uint8_t>{255, 5, 43, 5}));
    EXPECT_EQ(Runs<std::uint8_t>(code, 300, 1),
              (std::vector<FilledRun>{{0, 0, 256, 5}, {0, 256, 44, 5}}));
}

struct BrokenCode {
    const char* name;
    std::vector<std::uint8_t> code;
    std::vector<FilledRun> filled;
};

class RunLengthBrokenCodeTest : public testing::TestWithParam<BrokenCode> {};

// Two rows of two pixels; nothing outside them is ever filled.
TEST_P(RunLengthBrokenCodeTest, IsRefusedWithoutFillingPastThePicture) {
    bool whole = true;
    EXPECT_EQ(Runs<std::uint8_t>(GetParam().code, 2, 2, &whole), GetParam().filled);
    EXPECT_FALSE(whole);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RunLengthBrokenCodeTest,
    testing::Values(BrokenCode{"RunPastTheRowsEnd", {0, 1, 1, 1}, {{0, 0, 1, 1}}},
                    BrokenCode{"RowsMissing", {1, 1}, {{0, 0, 2, 1}}},
                    BrokenCode{"RunCutShort", {1, 1, 1}, {{0, 0, 2, 1}}},
                    BrokenCode{
                        "BytesAfterTheLastRow", {1, 1, 1, 1, 0}, {{0, 0, 2, 1}, {1, 0, 2, 1}}},
                    BrokenCode{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
