// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "platform/link_opener.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <ostream>

#include "tests/support/url_recorder.h"

namespace quindle {
namespace {

struct TargetCase {
    const char* name;
    const char* operation;
    const char* target;
    bool opened;

    // Names the case in messages, instead of its bytes.
    friend void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }
};

class SystemLinkOpenerTest : public testing::TestWithParam<TargetCase> {};

TEST_P(SystemLinkOpenerTest, OpensOnlyAbsoluteUrlsThatParseStrictly) {
    const TargetCase& target = GetParam();
    UrlRecorder urls;
    const bool opened = SystemLinkOpener().Open({.operation = QString::fromUtf8(target.operation),
                                                 .target = QString::fromUtf8(target.target)});
    EXPECT_EQ(opened, target.opened);
    if (target.opened) {
        ASSERT_EQ(urls.Urls().size(), 1);
        EXPECT_EQ(urls.Urls().front().toString(), QString::fromUtf8(target.target));
    } else {
        EXPECT_TRUE(urls.Urls().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SystemLinkOpenerTest,
    testing::Values(TargetCase{"WebPage", "open", "https://www.example.org/quindle/", true},
                    TargetCase{"MailAddress", "open", "mailto:hi@example.org", true},
                    TargetCase{"NoScheme", "open", "www.example.org", false},
                    TargetCase{"BlankInHost", "open", "https://www.exa mple.org/", false},
                    TargetCase{"Empty", "open", "", false},
                    TargetCase{"AnotherOperation", "print", "https://www.example.org/quindle/",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
