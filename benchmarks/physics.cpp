#include "engine/physics/physics.h"

#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/application.h"
#include "tests/support/scenes/yard.h"

namespace {

using namespace Testing::Yard;

/// The mean over the whole life of 5,000 cubes that burst between the walls of a stepped tower.
void DebrisStep(benchmark::State& state) {
  Application app({});
  for (int i = 0; i < 400; ++i) {
    const Vec3 corner = Vec3(Int3(i % 8 - 4, i / 64, i / 8 % 8 - 4)) * 3.2f;
    AddWall({corner, corner + Vec3(3.2f, 0.6f, 1.6f)});
  }
  ParticleSystem& debris = AddDebris({0, 12, 2}, 5000);
  for ([[maybe_unused]] auto _ : state) {
    debris.Object().SetActive(true);
    ParticleSystem::AdvanceAll(1.0f / 60);
  }
}
BENCHMARK(DebrisStep)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// The mean over the two seconds in which 300 pieces crash into a heap.
void PiecesStep(benchmark::State& state) {
  Application app({});
  AddGround();
  const auto pieces = AddTumblingPieces(300);
  for ([[maybe_unused]] auto _ : state) Physics::Advance(Physics::kStepSeconds);

  const auto count = [&](auto holds) { return double(std::ranges::count_if(pieces, holds)); };
  state.counters["awake"] = count([](const auto& piece) { return !piece->IsSleeping(); });
  for (int step = 0; step < 200; ++step) Physics::Advance(Physics::kStepSeconds);
  state.counters["through_ground"] =
      count([](const auto& piece) { return piece->Object().Position().y < -0.2f; });
}
BENCHMARK(PiecesStep)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
