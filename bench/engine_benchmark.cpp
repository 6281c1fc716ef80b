// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/time_seeded_random.h"
#include "engine/trick.h"
#include "tests/support/played_trick.h"

namespace quindle {
namespace {

// A view that only keeps the compiler from dropping the calls.
class NullView final : public TableView {
  public:
    void ShowTable() override {}
    void DealCards(const Arrangement& deck, bool) override { benchmark::DoNotOptimize(deck); }
    void ShowDeck(const Arrangement& deck) override { benchmark::DoNotOptimize(deck); }
    void ShowDisplayDeck(const Arrangement& displayDeck) override {
        benchmark::DoNotOptimize(displayDeck);
    }
    void SetPrompt(std::string_view) override {}
    void SetQuestion(std::string_view) override {}
    void ShowReveal(CardNumber card) override { benchmark::DoNotOptimize(card); }
    void ClearReveal() override {}
    void SetButtonEnabled(Button, bool) override {}
};

// One whole trick as the program runs it: Deal and three answers on the real random source.
void WholeTrick(benchmark::State& state) {
    NullView view;
    TimeSeededRandom random;
    Trick trick(view, random);
    trick.Main();
    for (auto _ : state) {
        trick.Command1_Click();
        trick.Command2_Click();
        trick.Command3_Click();
        trick.Command4_Click();
        benchmark::DoNotOptimize(trick.RevealedCard());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeTrick);

// The tricks a second that the property check plays: start-up on a scripted sequence, a
// recording view, and a simulated user who reads the table and answers truthfully.
void PropertyCheckTrick(benchmark::State& state) {
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const std::int16_t slot = static_cast<std::int16_t>(seed % 21);
        benchmark::DoNotOptimize(PlayTrick(seed, slot, {0, 0, 0}));
        ++seed;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PropertyCheckTrick);

}  // namespace
}  // namespace quindle
