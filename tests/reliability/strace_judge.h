// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quindle {

// Reads the log of `strace -f -s 4096` line by line and tells what in it a program without
// input or output of its own must not do: open a file for writing, or create, rename or remove
// one, outside the given places; create a socket or connect one; start a process (a second
// execve, a fork, or a clone that is not a thread of the same process).
class StraceJudge {
public:
    // The places where the toolkit and fontconfig may write: a folder and everything in it.
    explicit StraceJudge(std::vector<std::string> writablePlaces)
        : writablePlaces_(std::move(writablePlaces)) {}

    // What the line shows the program doing that it must not, or nothing. The first execve is
    // the program's own start.
    std::optional<std::string> Judge(std::string_view line);

private:
    bool Writable(std::string_view path) const;

    std::vector<std::string> writablePlaces_;
    bool started_ = false;
};

}  // namespace quindle
