// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// trick-trace: runs the trick on a scripted random sequence, one command a line on standard
// input, and prints one line of JSON per event. Commands: "r V1 V2 ..." appends values
// 0 <= V < 1 to the sequence; "main" starts the program; "deal" clicks Deal; "col 1", "col 2",
// "col 3" answer; "pick" runs PickColumn alone, after a column has been answered. A sequence that
// runs out, a value outside 0..1 or a line not understood ends the run with a message and exit
// status 2.

#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/trick.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/trick_trace/event_json.h"

namespace quindle {
namespace {

constexpr int kFailure = 2;

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// A whole word in decimal, 0 <= value < 1; nothing otherwise.
std::optional<float> UnitValue(const std::string& word) {
    float value = 0.0f;
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || rest != end || !(value >= 0.0f && value < 1.0f)) {
        return std::nullopt;
    }
    return value;
}

int Fail(int lineNumber, const std::string& message) {
    std::cerr << "trick-trace: line " << lineNumber << ": " << message << '\n';
    return kFailure;
}

int Run() {
    ScriptedRandom random;
    RecordingView view;
    Trick trick(view, random);
    std::string line;
    for (int lineNumber = 1; std::getline(std::cin, line); ++lineNumber) {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        if (words[0] == "r") {
            std::vector<float> values;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const std::optional<float> value = UnitValue(words[i]);
                if (!value) {
                    return Fail(lineNumber, "not a value 0 <= v < 1: " + words[i]);
                }
                values.push_back(*value);
            }
            random.Append(values);
            continue;
        }
        std::string event = words[0];
        for (std::size_t i = 1; i < words.size(); ++i) {
            event += ' ' + words[i];
        }
        view.ClearCalls();
        try {
            if (event == "main") {
                trick.Main();
            } else if (event == "deal") {
                trick.Command1_Click();
            } else if (event == "col 1") {
                trick.Command2_Click();
            } else if (event == "col 2") {
                trick.Command3_Click();
            } else if (event == "col 3") {
                trick.Command4_Click();
            } else if (event == "pick") {
                // Without an answer before it there is no column to gather around.
                if (trick.ChosenColumn() == Column::None) {
                    return Fail(lineNumber, "\"pick\" before any \"col\"");
                }
                trick.PickColumn();
            } else {
                return Fail(lineNumber, "not understood: " + line);
            }
        } catch (const SequenceExhausted&) {
            return Fail(lineNumber, "the random sequence ran out during \"" + event + "\"");
        }
        std::cout << EventJson(event, view.Calls(), trick) << '\n';
    }
    return 0;
}

}  // namespace
}  // namespace quindle

int main() {
    return quindle::Run();
}
