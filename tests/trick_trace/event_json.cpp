// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/trick_trace/event_json.h"

#include <cstdint>
#include <cstdio>

#include "table/button_names.h"

namespace quindle {
namespace {

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
}

// Positions 1..53.
void AppendArrangement(std::string& out, const Arrangement& arrangement) {
    out += '[';
    for (std::int16_t p = Arrangement::kFirstPosition; p <= Arrangement::kLastPosition; ++p) {
        if (p != Arrangement::kFirstPosition) {
            out += ',';
        }
        out += std::to_string(arrangement[p]);
    }
    out += ']';
}

void AppendCall(std::string& out, const ViewCall& call) {
    out += '[';
    AppendString(out, OperationName(call.operation));
    switch (call.operation) {
        case ViewOperation::DealCards:
            out += ',';
            AppendBool(out, call.flag);
            break;
        case ViewOperation::SetPrompt:
        case ViewOperation::SetQuestion:
            out += ',';
            AppendString(out, call.text);
            break;
        case ViewOperation::ShowReveal:
            out += ',' + std::to_string(call.card);
            break;
        case ViewOperation::SetButtonEnabled:
            out += ',';
            AppendString(out, ButtonName(call.button));
            out += ',';
            AppendBool(out, call.flag);
            break;
        case ViewOperation::ShowTable:
        case ViewOperation::ShowDeck:
        case ViewOperation::ShowDisplayDeck:
        case ViewOperation::ClearReveal:
            break;
    }
    out += ']';
}

}  // namespace

std::string EventJson(std::string_view event, const std::vector<ViewCall>& calls,
                      const Trick& trick) {
    std::string out = "{\"event\":";
    AppendString(out, event);
    out += ",\"calls\":[";
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (i != 0) {
            out += ',';
        }
        AppendCall(out, calls[i]);
    }
    out += "],\"deck\":";
    AppendArrangement(out, trick.Deck());
    out += ",\"display\":";
    AppendArrangement(out, trick.DisplayDeck());
    out += ",\"pick_count\":" + std::to_string(trick.PickCount());
    out += ",\"chosen_column\":" + std::to_string(static_cast<int>(trick.ChosenColumn()));
    const auto& middle = trick.MiddleCard();
    out += ",\"middle\":[" + std::to_string(middle[0]) + ',' + std::to_string(middle[1]) + ',' +
           std::to_string(middle[2]) + ']';
    out += ",\"revealed\":" + std::to_string(trick.RevealedCard()) + '}';
    return out;
}

}  // namespace quindle
