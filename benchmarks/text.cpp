#include <string>

#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "engine/base/files.h"
#include "engine/widgets/text/text_layout.h"

namespace {

using namespace Engine;

const TextStyle kCaption = TextStyle{.size = 48, .outline = kBlack}.Wrapped();
constexpr Rect kPanel{{0, 0}, {600, 160}};

/// A label set again with the same words, as when its rectangle is resized.
void LayOutTheSameText(benchmark::State& state) {
  Application app({.assetFolder = ProgramFolder() / "assets"});
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(
        TextLayout::Of("Tap a card to <color=#FFD700>spend</color> your gold", kCaption, kPanel));
  }
}
BENCHMARK(LayOutTheSameText)->Unit(benchmark::kMicrosecond);

/// A counter that shows a figure it has never shown before.
void LayOutANewFigure(benchmark::State& state) {
  Application app({.assetFolder = ProgramFolder() / "assets"});
  int figure = 0;
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(TextLayout::Of("+" + std::to_string(++figure), kCaption, kPanel));
  }
}
BENCHMARK(LayOutANewFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
