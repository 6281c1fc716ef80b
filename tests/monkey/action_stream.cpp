// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/monkey/action_stream.h"

#include <numeric>
#include <sstream>

namespace quindle {
namespace {
// Draws random choices from one seeded generator and keeps a short log of numbered actions, so
// that the first failure can be reported with the seed and the steps that led to it.
constexpr std::size_t kRecentKept = 12;
}  // namespace

int ActionStream::Below(int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

int ActionStream::Weighted(std::initializer_list<int> weights) {
    int pick = Below(std::accumulate(weights.begin(), weights.end(), 0));
    int index = 0;
    for (int weight : weights) {
        // With weights {3, 1} the picks 0 to 2 give index 0; pick 3 drops to 0 and gives index 1.
        // A weight of 0 is never chosen.
        if (pick < weight) {
            return index;
        }
        pick -= weight;
        ++index;
    }
    return index - 1;
}

QPoint ActionStream::PointIn(const QRect& rect) {
    return {rect.left() + Below(rect.width()), rect.top() + Below(rect.height())};
}

void ActionStream::Begin(std::string description) {
    ++count_;
    recent_.push_back(std::to_string(count_) + ": " + std::move(description));
    if (recent_.size() > kRecentKept) {
        recent_.pop_front();
    }
}

void ActionStream::Fail(const std::string& what) {
    // Later failures may only follow from the first, whose log would be lost.
    if (Failed()) {
        return;
    }
    std::ostringstream report;
    report << "seed " << seed_ << ", action " << count_ << ": " << what << "\nThe last actions:";
    for (const std::string& action : recent_) {
        report << "\n  " << action;
    }
    failure_ = report.str();
}

}  // namespace quindle
