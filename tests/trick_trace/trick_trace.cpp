// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// trick-trace: runs the trick on a scripted random sequence, one command a line on standard
// input, and prints one line of JSON per event. Commands: "r V1 V2 ..." appends values
// 0 <= V < 1 to the sequence; "main" starts the program; "deal" clicks Deal; "col 1", "col 2",
// "col 3" answer; "pick" runs PickColumn alone, after a column has been answered. A sequence that
// runs out, a value outside 0..1, a line not understood or longer than 65,536 bytes, the 32,768th
// answer of one trick (more than the answer count holds) and a failed read or write end the run
// with a one-line message and exit status 2. A message repeats at most the first 32 bytes of the
// offending line, escaped.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/trick.h"
#include "tests/support/recording_view.h"
#include "tests/support/scripted_random.h"
#include "tests/trick_trace/event_json.h"

namespace quindle {
namespace {

constexpr int kFailure = 2;
// A command with its values takes far less; a longer line is refused instead of read whole.
constexpr std::size_t kLongestLine = 65536;
// How much of an offending line a message repeats.
constexpr std::size_t kQuotedPrefix = 32;

enum class LineRead { Line, End, TooLong, Failed };

// Reads one line from standard input into line, without its line feed.
LineRead ReadLine(std::string& line) {
    line.clear();
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c == '\n') {
            return LineRead::Line;
        }
        if (line.size() == kLongestLine) {
            return LineRead::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(stdin) != 0) {
        return LineRead::Failed;
    }
    return line.empty() ? LineRead::End : LineRead::Line;
}

// The start of text in double quotes, with quotes, backslashes and every byte outside printable
// ASCII escaped, so that a message stays one line of plain text whatever the input held.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text.substr(0, kQuotedPrefix)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            constexpr char kHex[] = "0123456789abcdef";
            quoted += "\\x";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xf];
        } else {
            quoted += c;
        }
    }
    quoted += '"';
    if (text.size() > kQuotedPrefix) {
        quoted += "...";
    }
    return quoted;
}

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

int Fail(const std::string& message) {
    std::cerr << "trick-trace: " << message << '\n';
    return kFailure;
}

int Fail(std::int64_t lineNumber, const std::string& message) {
    return Fail("line " + std::to_string(lineNumber) + ": " + message);
}

bool IsAnswer(const std::string& event) {
    return event == "col 1" || event == "col 2" || event == "col 3" || event == "pick";
}

// Hands the output to the system; false when it could not be written.
bool Flushed() {
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
}

int Run() {
    ScriptedRandom random;
    RecordingView view;
    Trick trick(view, random);
    std::string line;
    for (std::int64_t lineNumber = 1;; ++lineNumber) {
        const LineRead read = ReadLine(line);
        if (read == LineRead::End) {
            break;
        }
        if (read == LineRead::Failed) {
            return Fail(lineNumber, "standard input could not be read");
        }
        if (read == LineRead::TooLong) {
            return Fail(lineNumber,
                        "longer than " + std::to_string(kLongestLine) + " bytes: " + Quoted(line));
        }
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        if (words[0] == "r") {
            std::vector<float> values;
            for (std::size_t i = 1; i < words.size(); ++i) {
                const std::optional<float> value = UnitValue(words[i]);
                if (!value) {
                    return Fail(lineNumber, "not a value 0 <= v < 1: " + Quoted(words[i]));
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
        if (IsAnswer(event) && trick.PickCount() == std::numeric_limits<std::int16_t>::max()) {
            return Fail(lineNumber, "\"" + event +
                                        "\" would be answer 32768 of the trick, more than the "
                                        "answer count holds");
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
                return Fail(lineNumber, "not understood: " + Quoted(line));
            }
        } catch (const SequenceExhausted&) {
            return Fail(lineNumber, "the random sequence ran out during \"" + event + "\"");
        }
        std::cout << EventJson(event, view.Calls(), trick) << '\n';
        if (!std::cout) {
            break;
        }
    }
    return Flushed() ? 0 : Fail("standard output could not be written");
}

}  // namespace
}  // namespace quindle

int main() {
    return quindle::Run();
}
