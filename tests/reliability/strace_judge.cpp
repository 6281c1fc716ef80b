// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/reliability/strace_judge.h"

#include <array>
#include <cctype>

namespace quindle {
namespace {

// Calls that change the file system at every path they name.
constexpr std::array<std::string_view, 14> kPathChanges{
    "creat",    "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
    "unlinkat", "rmdir", "link",    "linkat", "symlink",  "symlinkat", "truncate"};
constexpr std::array<std::string_view, 3> kOpens{"open", "openat", "openat2"};
constexpr std::array<std::string_view, 4> kWriteFlags{"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC"};
constexpr std::array<std::string_view, 5> kNetwork{"socket", "socketpair", "connect", "bind",
                                                   "listen"};
constexpr std::array<std::string_view, 2> kExecs{"execve", "execveat"};
constexpr std::array<std::string_view, 2> kForks{"fork", "vfork"};
constexpr std::array<std::string_view, 2> kClones{"clone", "clone3"};

template <std::size_t N>
bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (std::string_view candidate : names) {
        if (name == candidate) {
            return true;
        }
    }
    return false;
}

// The quoted strings among a call's arguments, as strace prints them.
std::vector<std::string> QuotedStrings(std::string_view arguments) {
    std::vector<std::string> strings;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != '"') {
            continue;
        }
        std::string text;
        for (++i; i < arguments.size() && arguments[i] != '"'; ++i) {
            if (arguments[i] == '\\' && i + 1 < arguments.size()) {
                ++i;
            }
            text += arguments[i];
        }
        strings.push_back(text);
    }
    return strings;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> StraceJudge::Judge(std::string_view line) {
    // "1234 openat(AT_FDCWD, "/etc/fonts/fonts.conf", O_RDONLY|O_CLOEXEC) = 5"; the end of a
    // call that another thread interrupted ("<... openat resumed>") repeats nothing new.
    std::size_t start = 0;
    while (start < line.size() &&
           (std::isdigit(static_cast<unsigned char>(line[start])) != 0 || line[start] == ' ')) {
        ++start;
    }
    const std::size_t open = line.find('(', start);
    if (open == std::string_view::npos || line.substr(start, 1) == "<") {
        return std::nullopt;
    }
    const std::string_view name = line.substr(start, open - start);
    const std::string_view arguments = line.substr(open + 1);
    const std::string call(line.substr(start));

    if (OneOf(name, kExecs)) {
        if (!started_) {
            started_ = true;
            return std::nullopt;
        }
        return "starts a program: " + call;
    }
    if (OneOf(name, kForks) || (OneOf(name, kClones) && !Contains(arguments, "CLONE_THREAD"))) {
        return "starts a process: " + call;
    }
    if (OneOf(name, kNetwork)) {
        return "makes a socket: " + call;
    }
    bool writes = OneOf(name, kPathChanges);
    if (OneOf(name, kOpens)) {
        for (std::string_view flag : kWriteFlags) {
            writes = writes || Contains(arguments, flag);
        }
    }
    if (!writes) {
        return std::nullopt;
    }
    for (const std::string& path : QuotedStrings(arguments)) {
        if (!Writable(path)) {
            return "writes outside the caches: " + call;
        }
    }
    return std::nullopt;
}

bool StraceJudge::Writable(std::string_view path) const {
    for (const std::string& place : writablePlaces_) {
        if (path == place || (path.substr(0, place.size()) == place && path.size() > place.size() &&
                              path[place.size()] == '/')) {
            return true;
        }
    }
    return false;
}

}  // namespace quindle
