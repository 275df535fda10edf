/*
 * Times a blast, the building of a body and a collapse on one voxel model. Each loop builds a
 * body, passes the seconds from SecondsOf to SetIterationTime and ends with Demolish, which clears
 * the range for the next round. Counters set inside a loop are overwritten on each pass, so they
 * show the last one, and they are read before Demolish destroys the bodies.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "benchmarks/model.h"
#include "engine/application.h"
#include "tests/voxel/reference.h"
#include "tests/voxel/shooting_range.h"

// Each iteration needs an undamaged building, so these time themselves and leave the set-up out.
namespace {

using namespace Testing;

constexpr int kHitRadius = 12;
constexpr int kHitRow = 20;
constexpr float kFrameSeconds = 1.0f / 60;

template <class Action>
double SecondsOf(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// On the wall that a player in front of the building would hit, near its middle.
Int3 FindTarget(const Cells& cells) {
  // One row weighs as much as 100 columns, and one column as much as 10 cells of z, whose sign
  // counts, so a lower z wins. The cell (2, 20, -30) costs 20 - 30 = -10 and beats (0, 20, 5),
  // which costs 5. There must be at least one cell, as the smallest entry is dereferenced.
  const auto cost = [](const auto& entry) {
    const Int3 cell = entry.first;
    return std::abs(cell.y - kHitRow) * 1000 + std::abs(cell.x) * 10 + cell.z;
  };
  return std::ranges::min_element(cells, {}, cost)->first;
}

/// A building of only these cells, on the same grid.
std::shared_ptr<const BakedModel> Cutout(const BakedModel& model, const Cells& kept) {
  auto cutout = std::make_shared<BakedModel>(BakedModel{.material = model.material});
  std::map<Int3, BakedChunkData, CellOrder> chunks;
  for (const auto& [cell, uv] : kept) {
    BakedChunkData& chunk = chunks[ChunkUtil::GetChunkCell(cell)];
    chunk.Cell = ChunkUtil::GetChunkCell(cell);
    chunk.VoxelCellByte3s.emplace_back(ChunkUtil::GetLocalCell(cell));
    chunk.Uvs.push_back(uv);
  }
  for (auto& [key, chunk] : chunks) cutout->chunks.push_back(std::move(chunk));
  return cutout;
}

void Demolish(Application& app, const ShootingRange& range) {
  for (const Ref<VoxelObject>& body : range.Master().Components) body->Object().Destroy();
  // These 40 steps ask for four seconds in all, outside any timing, before the next body is built.
  for (int frame = 0; frame < 40; ++frame) app.Step(0.1f);
}

/// The blast, and the frame that rebuilds. The building is the part of the model that is nearest to the hit.
void Hit(benchmark::State& state, int shrinkage) {
  const auto whole = Bench::LoadModel();
  Cells cells = CellsOf(Unpack(*whole));
  const Int3 target = FindTarget(cells);
  const auto model = Cutout(*whole, TakeConnected(cells, target, cells.size() / shrinkage));

  Application app({});
  ShootingRange range;
  for ([[maybe_unused]] auto _ : state) {
    const VoxelObject& body = range.Build(model);
    app.Step(0.1f);
    state.SetIterationTime(SecondsOf([&] {
      range.Shoot(body, target, kHitRadius);
      // A step of no time still runs a frame, so the rebuild is timed without any simulated time
      // passing.
      app.Step(0);
    }));
    state.counters["voxels"] = body.VoxelStartSize();
    state.counters["removed"] = body.VoxelStartSize() - range.Master().CurrentSize;
    Demolish(app, range);
  }
}

void BuildBody(benchmark::State& state) {
  // glibc counts the large blocks that it maps separately in hblkhd and not in uordblks, so the
  // total needs both.
  const auto heapBytes = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
  const auto model = Bench::LoadModel();
  Application app({});
  ShootingRange range;
  for ([[maybe_unused]] auto _ : state) {
    const double before = heapBytes();
    state.SetIterationTime(SecondsOf([&] {
      range.Build(model);
      app.Step(kFrameSeconds * 2);
    }));
    state.counters["voxels"] = model->voxelCount;
    state.counters["KB_a_chunk"] = (heapBytes() - before) / 1000 / double(model->chunks.size());
    Demolish(app, range);
  }
}

/// The ten seconds after a storey low in the building has vanished.
void Collapse(benchmark::State& state) {
  const auto model = Bench::LoadModel();
  Application app({});
  ShootingRange range;
  std::vector<double> frames;
  for ([[maybe_unused]] auto _ : state) {
    VoxelObject& body = range.Build(model);
    app.Step(0.1f);
    // A third of the height in voxels: at 90 rows the cut is 30, and rows 15 to 29 vanish.
    const int cut = int(model->bounds.max.y / ChunkConfig::VoxelScale / 3);
    for (int row = cut / 2; row < cut; ++row) range.effects->SliceY(body, row);

    double total = 0;
    for (int frame = 0; frame < 600; ++frame)
      total += frames.emplace_back(SecondsOf([&] { app.Step(kFrameSeconds); }));
    state.SetIterationTime(total);
    state.counters["bodies"] = double(range.Master().Components.size());
    Demolish(app, range);
  }
  std::ranges::sort(frames);
  // Three iterations of 600 frames give 1800 sorted times, so index 1782 is taken and 17 times lie
  // above it.
  state.counters["frame_ms_p99"] = frames[frames.size() * 99 / 100] * 1000;
  state.counters["frame_ms_max"] = frames.back() * 1000;
}

void SelfTimed(benchmark::internal::Benchmark* benchmark) {
  // Manual time makes the library report what SetIterationTime received, so a loop that uses this
  // must call it on each pass.
  benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Hit, large, 1)->Apply(SelfTimed)->Iterations(30);
BENCHMARK_CAPTURE(Hit, small, 16)->Apply(SelfTimed)->Iterations(30);
BENCHMARK(BuildBody)->Apply(SelfTimed)->Iterations(10);
BENCHMARK(Collapse)->Apply(SelfTimed)->Iterations(3);

}  // namespace
