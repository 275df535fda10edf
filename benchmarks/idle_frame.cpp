/*
 * Measures the time and the heap allocations of a frame with 2000 idle components. The replaced
 * global operators serve the whole program that this is linked into, so a plain new in any other
 * code raises the counter too.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "engine/application.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Engine;

// Kept per thread, so the benchmark sees its own thread's allocations and no others. With the
// sanitizers' operators nothing raises it, and it stays 0.
thread_local size_t allocations = 0;

/// Is called every frame and finds nothing to do.
class Idler final : public Component {
  void OnUpdate() override { benchmark::DoNotOptimize(this); }
};

void IdleFrame(benchmark::State& state) {
  Application app({});
  for (int i = 0; i < 2000; ++i) SceneObject::Create("Idle").Add<Idler>();
  // Three untimed steps keep what the first frames allocate out of the count.
  for (int i = 0; i < 3; ++i) app.Step(1.0f / 60);

  size_t allocated = 0;
  for ([[maybe_unused]] auto _ : state) {
    const size_t before = allocations;
    app.Step(1.0f / 60);
    allocated += allocations - before;
  }
  state.counters["allocations"] = double(allocated);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The sanitizers bring allocation functions of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

[[gnu::noinline]] void* operator new(size_t bytes) {
  ++allocations;
  if (void* memory = malloc(bytes)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
  free(memory);
}

#endif
