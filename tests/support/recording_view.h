// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arrangement.h"
#include "engine/card_number.h"
#include "engine/column.h"
#include "engine/prompts.h"
#include "engine/table_view.h"

namespace quindle {

enum class ViewOperation {
    ShowTable,
    DealCards,
    ShowDeck,
    ShowDisplayDeck,
    SetPrompt,
    SetQuestion,
    ShowReveal,
    ClearReveal,
    SetButtonEnabled,
};

// The operation's name as TableView spells it.
std::string_view OperationName(ViewOperation operation);

// One call on the view with its arguments; the members an operation does not take keep their
// defaults, so that calls compare equal exactly when operation and arguments agree.
struct ViewCall {
    ViewOperation operation = ViewOperation::ShowTable;
    Arrangement arrangement{};  // DealCards, ShowDeck, ShowDisplayDeck
    bool flag = false;          // DealCards: slotsLoaded; SetButtonEnabled: enabled
    Button button = Button::Command1;
    std::string text{};
    CardNumber card = 0;

    static ViewCall ShowTable() { return {}; }
    static ViewCall DealCards(const Arrangement& deck, bool slotsLoaded);
    static ViewCall ShowDeck(const Arrangement& deck);
    static ViewCall ShowDisplayDeck(const Arrangement& displayDeck);
    static ViewCall SetPrompt(std::string_view text);
    static ViewCall SetQuestion(std::string_view text);
    static ViewCall ShowReveal(CardNumber card);
    static ViewCall ClearReveal();
    static ViewCall SetButtonEnabled(Button button, bool enabled);

    friend bool operator==(const ViewCall&, const ViewCall&) = default;
};

// Readable in test failures: the name and the arguments, an arrangement by its 21 table cards.
std::ostream& operator<<(std::ostream& out, const ViewCall& call);

// A TableView that records every call and keeps what a window would show now, so that a test
// can read the table as a user would. It starts as the window's design does: the first prompt
// and question, the column buttons enabled, Deal disabled, no cards, an empty reveal box.
class RecordingView final : public TableView {
public:
    const std::vector<ViewCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    bool TableShown() const { return tableShown_; }
    // The card in each slot 0..20; 0 in a slot that has shown nothing yet.
    const std::array<CardNumber, 21>& Slots() const { return slots_; }
    // Precondition: slot is 0..20.
    CardNumber Slot(std::int16_t slot) const;
    // The column whose slots show the card, or None when the table does not show it.
    Column ColumnShowing(CardNumber card) const;
    std::optional<CardNumber> Reveal() const { return reveal_; }
    const std::string& Prompt() const { return prompt_; }
    const std::string& Question() const { return question_; }
    bool Enabled(Button button) const;

    void ShowTable() override;
    void DealCards(const Arrangement& deck, bool slotsLoaded) override;
    void ShowDeck(const Arrangement& deck) override;
    void ShowDisplayDeck(const Arrangement& displayDeck) override;
    void SetPrompt(std::string_view text) override;
    void SetQuestion(std::string_view text) override;
    void ShowReveal(CardNumber card) override;
    void ClearReveal() override;
    void SetButtonEnabled(Button button, bool enabled) override;

private:
    void Lay(const Arrangement& arrangement);

    std::vector<ViewCall> calls_;
    bool tableShown_ = false;
    std::array<CardNumber, 21> slots_{};
    std::optional<CardNumber> reveal_;
    std::string prompt_{kPickPrompt};
    std::string question_{kFirstQuestion};
    std::array<bool, 4> enabled_{false, true, true, true};
};

}  // namespace quindle
