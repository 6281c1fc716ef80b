// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <string>

namespace quindle {

// The monkey's seeded stream of actions: its random choices, the number of actions taken and
// the last few of them, and the first failure, reported with the seed and the action's number
// so that the run can be repeated up to it.
class ActionStream {
public:
    explicit ActionStream(std::uint32_t seed) : seed_(seed), random_(seed) {}

    // A whole number in 0..count - 1. Precondition: count > 0.
    int Below(int count);
    // The index of one of the weights, each with its weight's chance. Precondition: the sum of
    // the weights is positive.
    int Weighted(std::initializer_list<int> weights);
    // A point inside the rectangle. Precondition: the rectangle is not empty.
    QPoint PointIn(const QRect& rect);

    // Counts the next action and remembers what it does.
    void Begin(std::string description);
    std::uint64_t Count() const { return count_; }

    // Records a broken expectation; only the first one is kept.
    void Fail(const std::string& what);
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }

private:
    std::uint32_t seed_;
    std::mt19937 random_;
    std::uint64_t count_ = 0;
    std::deque<std::string> recent_;
    std::string failure_;
};

}  // namespace quindle
