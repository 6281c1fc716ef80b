// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Quindle developers
#include <benchmark/benchmark.h>

#include "cards/card_art.h"
#include "platform/palette_image.h"
#include "table/card_images.h"

namespace quindle {
namespace {

// The first lookup of each of the 62 pictures, which makes it: one run of 62 iterations,
// registered first so that no other benchmark has filled the cache yet. A repetition would
// find every picture made, so there is one whatever --benchmark_repetitions asks.
void BM_CardPictureFirstUse(benchmark::State& state) {
    CardNumber n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CardPicture(n).constBits());
        ++n;
    }
}
BENCHMARK(BM_CardPictureFirstUse)->Iterations(kCardPictureCount)->Repetitions(1);

// What a first use costs, measured over many repetitions: the image made from the art.
void BM_MakeCardPicture(benchmark::State& state) {
    const ArtImage& art = CardArt(30);
    for (auto _ : state) {
        QImage picture = PaletteImage(art.width, art.height, art.runs, kPalette);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_MakeCardPicture);

// Every later lookup.
void BM_CardPictureCached(benchmark::State& state) {
    CardNumber n = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&CardPicture(n));
        n = n == kCardPictureCount ? CardNumber{1} : static_cast<CardNumber>(n + 1);
    }
}
BENCHMARK(BM_CardPictureCached);

}  // namespace
}  // namespace quindle
