// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/reliability/strace_judge.h"

#include <gtest/gtest.h>

namespace quindle {
namespace {

struct LineCase {
    const char* name;
    const char* line;
    bool allowed;
};

class StraceJudgeTest : public testing::TestWithParam<LineCase> {};

TEST_P(StraceJudgeTest, TellsWhatTheProgramMustNotDo) {
    StraceJudge judge({"/h/.cache/fontconfig", "/run/user/7"});
    // The first execve is the program's own start.
    ASSERT_EQ(judge.Judge(R"(9 execve("/bin/quindle", ["quindle"], 0x7ffd /* 9 vars */) = 0)"),
              std::nullopt);
    EXPECT_EQ(!judge.Judge(GetParam().line).has_value(), GetParam().allowed) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StraceJudgeTest,
    testing::Values(
        LineCase{"ReadingAFile",
                 R"(9 openat(AT_FDCWD, "/etc/fonts/fonts.conf", O_RDONLY|O_CLOEXEC) = 5)", true},
        LineCase{"ReadingAFileThatIsMissing",
                 R"(9 openat(AT_FDCWD, "/x.ini", O_RDONLY) = -1 ENOENT (No such file))", true},
        LineCase{"WritingASettingsFile",
                 R"(9 openat(AT_FDCWD, "/h/quindle.ini", O_WRONLY|O_CREAT|O_TRUNC, 0666) = 4)",
                 false},
        LineCase{"OpeningForReadAndWrite", R"(9 open("/dev/shm/q", O_RDWR) = 4)", false},
        LineCase{"CreatingAFile", R"(9 creat("/tmp/q", 0644) = 4)", false},
        LineCase{
            "WritingFontconfigsCache",
            R"(9 openat(AT_FDCWD, "/h/.cache/fontconfig/f-le64.cache-8.TMP", O_RDWR|O_CREAT|O_EXCL, 0666) = 6)",
            true},
        LineCase{"AFolderThatOnlyBeginsLikeTheCache",
                 R"(9 openat(AT_FDCWD, "/h/.cache/fontconfig2/x", O_WRONLY|O_CREAT, 0666) = 6)",
                 false},
        LineCase{"RenamingInsideTheCache",
                 R"(9 rename("/h/.cache/fontconfig/a.TMP", "/h/.cache/fontconfig/a") = 0)", true},
        LineCase{"RenamingOutOfTheCache", R"(9 rename("/h/.cache/fontconfig/a", "/h/a") = 0)",
                 false},
        LineCase{"RemovingAFile", R"(9 unlinkat(AT_FDCWD, "/h/notes.txt", 0) = 0)", false},
        LineCase{"TheToolkitsRuntimeFolder", R"(9 mkdir("/run/user/7", 0700) = -1 EEXIST)", true},
        LineCase{"ASocket", R"(9 socket(AF_INET, SOCK_STREAM|SOCK_CLOEXEC, IPPROTO_TCP) = 3)",
                 false},
        LineCase{"AFailedSocketStillCounts",
                 R"(9 socket(AF_UNIX, SOCK_STREAM, 0) = -1 EACCES (Permission denied))", false},
        LineCase{"AConnection",
                 R"(9 connect(3, {sa_family=AF_UNIX, sun_path="/run/dbus"}, 110) = 0)", false},
        LineCase{
            "AThread",
            R"(9 clone3({flags=CLONE_VM|CLONE_FS|CLONE_FILES|CLONE_SIGHAND|CLONE_THREAD|CLONE_SYSVSEM, stack=0x7f, stack_size=0x7ff}, 88) = 10)",
            true},
        LineCase{
            "AForkThroughClone",
            R"(9 clone(child_stack=NULL, flags=CLONE_CHILD_CLEARTID|CLONE_CHILD_SETTID|SIGCHLD, child_tidptr=0x7f) = 10)",
            false},
        LineCase{"AVfork", R"(9 vfork() = 10)", false},
        LineCase{
            "AnotherProgram",
            R"(10 execve("/usr/bin/xdg-open", ["xdg-open", "https://x/"], 0x7f /* 9 vars */) = 0)",
            false},
        LineCase{"TheEndOfAnInterruptedCall", R"(9 <... openat resumed>) = 3)", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quindle
