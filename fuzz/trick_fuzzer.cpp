// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
//
// The trick engine fed by libFuzzer: the bytes of an input are the random values and the
// clicks, on enabled buttons only, as the window allows. After every click the arrangements
// must hold their invariants, the table the arrangement that the trick's state shows, and a
// trick answered truthfully three times must reveal the card that was remembered.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/trick.h"
#include "tests/support/recording_view.h"
#include "tests/support/simulated_user.h"

namespace quindle {
namespace {

// Random values from the input, in the program's resolution of 24 bits; 0 once it runs out.
class BytesRandom final : public RandomFunctions {
public:
    explicit BytesRandom(FuzzedDataProvider& data) : data_(data) {}

    void Randomize(float) override {}
    float Rnd() override {
        constexpr float kTwoToMinus24 = 1.0f / 16777216.0f;
        return static_cast<float>(data_.ConsumeIntegralInRange<std::uint32_t>(0, 0xFFFFFF)) *
               kTwoToMinus24;
    }
    float Timer() override { return 0.0f; }

private:
    FuzzedDataProvider& data_;
};

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Positions 2..53 hold every playing card once, position 1 nothing.
bool IsPack(const Arrangement& arrangement) {
    std::array<bool, kLastPlayingCard + 1> seen{};
    for (std::int16_t position = 2; position <= Arrangement::kLastPosition; ++position) {
        const CardNumber card = arrangement[position];
        if (card < kFirstPlayingCard || card > kLastPlayingCard || seen[std::size_t(card)]) {
            return false;
        }
        seen[std::size_t(card)] = true;
    }
    return arrangement[1] == 0;
}

// The same cards in each column of both arrangements, rows aside.
bool SameColumns(const Arrangement& a, const Arrangement& b) {
    for (std::int16_t top = 2; top <= 16; top += 7) {
        std::array<CardNumber, 7> left{};
        std::array<CardNumber, 7> right{};
        for (std::int16_t row = 0; row < 7; ++row) {
            left[std::size_t(row)] = a[static_cast<std::int16_t>(top + row)];
            right[std::size_t(row)] = b[static_cast<std::int16_t>(top + row)];
        }
        std::sort(left.begin(), left.end());
        std::sort(right.begin(), right.end());
        if (left != right) {
            return false;
        }
    }
    return true;
}

bool TableShows(const RecordingView& view, const Arrangement& arrangement) {
    for (std::int16_t slot = 0; slot < 21; ++slot) {
        if (view.Slot(slot) != arrangement[static_cast<std::int16_t>(slot + 2)]) {
            return false;
        }
    }
    return true;
}

void CheckState(const Trick& trick, const RecordingView& view, bool displayDeckWritten) {
    const std::int16_t picks = trick.PickCount();
    Require(picks >= 0 && picks <= 3, "the answers lie within 0..3");
    Require(IsPack(trick.Deck()), "Deck holds the pack");
    Require(!displayDeckWritten || IsPack(trick.DisplayDeck()), "DisplayDeck holds the pack");
    Require(view.Enabled(Button::Command1) == (picks == 3), "Deal is enabled at the reveal only");
    for (Button column : {Button::Command2, Button::Command3, Button::Command4}) {
        Require(view.Enabled(column) == (picks != 3), "the columns are enabled until the reveal");
    }
    Require(TableShows(view, picks == 1 ? trick.DisplayDeck() : trick.Deck()),
            "the table shows the arrangement of the trick's state");
    if (picks == 1) {
        Require(SameColumns(trick.Deck(), trick.DisplayDeck()),
                "the disguise keeps every card in its column");
    }
    Require(view.Reveal().has_value() == (picks == 3), "the reveal box is filled at the reveal");
    Require(!view.Reveal() || *view.Reveal() == trick.RevealedCard(),
            "the reveal box shows the revealed card");
}

}  // namespace
}  // namespace quindle

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace quindle;
    FuzzedDataProvider data(bytes, size);
    BytesRandom random(data);
    RecordingView view;
    Trick trick(view, random);
    SimulatedUser user(trick, view);
    trick.Main();
    bool displayDeckWritten = false;
    bool truthful = true;
    user.Remember(data.ConsumeIntegralInRange<std::int16_t>(0, 20));
    CheckState(trick, view, displayDeckWritten);
    // Every value of the input goes to a choice or to the random sequence; a long input is cut
    // short so that one input stays quick.
    for (int click = 0; click < 400 && data.remaining_bytes() > 0; ++click) {
        if (trick.PickCount() == 3) {
            trick.Command1_Click();
            user.Remember(data.ConsumeIntegralInRange<std::int16_t>(0, 20));
            truthful = true;
        } else {
            // The truth, or one of the two lies.
            const auto shift = data.ConsumeIntegralInRange<std::int16_t>(0, 3);
            user.Answer(shift == 3 ? 0 : shift);
            truthful = truthful && shift % 3 == 0;
            displayDeckWritten = true;
        }
        view.ClearCalls();
        CheckState(trick, view, displayDeckWritten);
        if (trick.PickCount() == 3 && truthful) {
            Require(trick.RevealedCard() == user.RememberedCard(),
                    "three truthful answers reveal the remembered card");
        }
    }
    return 0;
}
