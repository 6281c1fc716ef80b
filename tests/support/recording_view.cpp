// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include "tests/support/recording_view.h"

#include <algorithm>
#include <stdexcept>

#include "table/button_names.h"

namespace quindle {
namespace {

std::size_t ButtonIndex(Button button) {
    return static_cast<std::size_t>(button);
}

}  // namespace

std::string_view OperationName(ViewOperation operation) {
    switch (operation) {
        case ViewOperation::ShowTable:
            return "ShowTable";
        case ViewOperation::DealCards:
            return "DealCards";
        case ViewOperation::ShowDeck:
            return "ShowDeck";
        case ViewOperation::ShowDisplayDeck:
            return "ShowDisplayDeck";
        case ViewOperation::SetPrompt:
            return "SetPrompt";
        case ViewOperation::SetQuestion:
            return "SetQuestion";
        case ViewOperation::ShowReveal:
            return "ShowReveal";
        case ViewOperation::ClearReveal:
            return "ClearReveal";
        case ViewOperation::SetButtonEnabled:
            return "SetButtonEnabled";
    }
    throw std::invalid_argument("unknown view operation");
}

ViewCall ViewCall::DealCards(const Arrangement& deck, bool slotsLoaded) {
    return {.operation = ViewOperation::DealCards, .arrangement = deck, .flag = slotsLoaded};
}

ViewCall ViewCall::ShowDeck(const Arrangement& deck) {
    return {.operation = ViewOperation::ShowDeck, .arrangement = deck};
}

ViewCall ViewCall::ShowDisplayDeck(const Arrangement& displayDeck) {
    return {.operation = ViewOperation::ShowDisplayDeck, .arrangement = displayDeck};
}

ViewCall ViewCall::SetPrompt(std::string_view text) {
    return {.operation = ViewOperation::SetPrompt, .text = std::string(text)};
}

ViewCall ViewCall::SetQuestion(std::string_view text) {
    return {.operation = ViewOperation::SetQuestion, .text = std::string(text)};
}

ViewCall ViewCall::ShowReveal(CardNumber card) {
    return {.operation = ViewOperation::ShowReveal, .card = card};
}

ViewCall ViewCall::ClearReveal() {
    return {.operation = ViewOperation::ClearReveal};
}

ViewCall ViewCall::SetButtonEnabled(Button button, bool enabled) {
    return {.operation = ViewOperation::SetButtonEnabled, .flag = enabled, .button = button};
}

std::ostream& operator<<(std::ostream& out, const ViewCall& call) {
    out << OperationName(call.operation) << '(';
    switch (call.operation) {
        case ViewOperation::DealCards:
        case ViewOperation::ShowDeck:
        case ViewOperation::ShowDisplayDeck:
            for (std::int16_t p = Arrangement::kFirstTablePosition;
                 p <= Arrangement::kLastTablePosition; ++p) {
                out << (p == Arrangement::kFirstTablePosition ? "" : " ") << call.arrangement[p];
            }
            if (call.operation == ViewOperation::DealCards) {
                out << "; slotsLoaded " << std::boolalpha << call.flag;
            }
            break;
        case ViewOperation::SetPrompt:
        case ViewOperation::SetQuestion:
            out << '"' << call.text << '"';
            break;
        case ViewOperation::ShowReveal:
            out << call.card;
            break;
        case ViewOperation::SetButtonEnabled:
            out << ButtonName(call.button) << ", " << std::boolalpha << call.flag;
            break;
        case ViewOperation::ShowTable:
        case ViewOperation::ClearReveal:
            break;
    }
    return out << ')';
}

CardNumber RecordingView::Slot(std::int16_t slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
}

Column RecordingView::ColumnShowing(CardNumber card) const {
    const auto found = std::find(slots_.begin(), slots_.end(), card);
    if (found == slots_.end()) {
        return Column::None;
    }
    return static_cast<Column>((found - slots_.begin()) / kCardsPerColumn + 1);
}

bool RecordingView::Enabled(Button button) const {
    return enabled_.at(ButtonIndex(button));
}

void RecordingView::ShowTable() {
    calls_.push_back(ViewCall::ShowTable());
    tableShown_ = true;
}

void RecordingView::DealCards(const Arrangement& deck, bool slotsLoaded) {
    calls_.push_back(ViewCall::DealCards(deck, slotsLoaded));
    Lay(deck);
}

void RecordingView::ShowDeck(const Arrangement& deck) {
    calls_.push_back(ViewCall::ShowDeck(deck));
    Lay(deck);
}

void RecordingView::ShowDisplayDeck(const Arrangement& displayDeck) {
    calls_.push_back(ViewCall::ShowDisplayDeck(displayDeck));
    Lay(displayDeck);
}

void RecordingView::SetPrompt(std::string_view text) {
    calls_.push_back(ViewCall::SetPrompt(text));
    prompt_ = text;
}

void RecordingView::SetQuestion(std::string_view text) {
    calls_.push_back(ViewCall::SetQuestion(text));
    question_ = text;
}

void RecordingView::ShowReveal(CardNumber card) {
    calls_.push_back(ViewCall::ShowReveal(card));
    reveal_ = card;
}

void RecordingView::ClearReveal() {
    calls_.push_back(ViewCall::ClearReveal());
    reveal_.reset();
}

void RecordingView::SetButtonEnabled(Button button, bool enabled) {
    calls_.push_back(ViewCall::SetButtonEnabled(button, enabled));
    enabled_.at(ButtonIndex(button)) = enabled;
}

void RecordingView::Lay(const Arrangement& arrangement) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        slots_[slot] = arrangement[static_cast<std::int16_t>(slot + 2)];
    }
}

}  // namespace quindle
