// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tests/reliability/strace_judge.h"

namespace quindle {
namespace {

namespace fs = std::filesystem;

// The calls that could write, talk to the network or start a program.
constexpr const char* kTraced =
    "open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
    "link,linkat,symlink,symlinkat,truncate,socket,socketpair,connect,bind,listen,execve,"
    "execveat,fork,vfork,clone,clone3";

std::optional<fs::path> Strace() {
    std::istringstream path(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(path, folder, ':');) {
        if (fs::exists(fs::path(folder) / "strace")) {
            return fs::path(folder) / "strace";
        }
    }
    return std::nullopt;
}

int ExitCodeOf(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(NoInputOutputOfItsOwn, AScriptedRunWritesNothingTalksToNobodyAndStartsNothing) {
    const std::optional<fs::path> strace = Strace();
    if (!strace) {
        GTEST_SKIP() << "strace is not installed";
    }
    if (ExitCodeOf(strace->string() + " -o /dev/null true") != 0) {
        GTEST_SKIP() << "strace cannot trace here";
    }
    // A home, a cache and a runtime folder of the run's own, so that whatever the toolkit and
    // fontconfig write there is seen and nothing of the user's is touched.
    const fs::path root = fs::temp_directory_path() / ("quindle-no-io-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "home");
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    const fs::path cache = root / "home" / ".cache";
    const fs::path log = root / "strace.log";
    const std::string command =
        "HOME=" + (root / "home").string() + " XDG_CACHE_HOME=" + cache.string() +
        " XDG_RUNTIME_DIR=" + (root / "runtime").string() + " QT_QPA_PLATFORM=offscreen " +
        strace->string() + " -f -qq -s 4096 -e trace=" + kTraced + " -o " + log.string() + " " +
        QUINDLE_SCRIPTED_RUN + " 5 3 > " + (root / "output.txt").string() + " 2>&1";
    ASSERT_EQ(ExitCodeOf(command), 0) << command;

    // The toolkit makes sure of its runtime folder; fontconfig may refresh its caches.
    StraceJudge judge(
        {(root / "runtime").string(), (cache / "fontconfig").string(), "/var/cache/fontconfig"});
    std::ifstream lines(log);
    int calls = 0;
    std::string broken;
    for (std::string line; std::getline(lines, line); ++calls) {
        if (const std::optional<std::string> what = judge.Judge(line)) {
            broken += *what + "\n";
        }
    }
    // A log without the program's start and its reads would mean that nothing was traced.
    EXPECT_GT(calls, 50);
    EXPECT_EQ(broken, "");
    fs::remove_all(root);
}

}  // namespace
}  // namespace quindle
