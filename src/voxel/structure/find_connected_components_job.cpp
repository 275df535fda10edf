#include "voxel/structure/find_connected_components_job.h"

namespace VOX {
namespace {

/// Grows `seeds` both ways along the stretches of `solid` that they lie in.
RowBits Spread(unsigned seeds, unsigned solid) {
  unsigned upward = solid;
  unsigned downward = solid;
#pragma GCC unroll 4
  for (int step = 1; step < ChunkConfig::ChunkSize; step *= 2) {
    seeds |= (upward & seeds << step) | (downward & seeds >> step);
    upward &= upward << step;
    downward &= downward >> step;
  }
  return RowBits(seeds);
}

/// A breadth-first flood fill that takes whole stretches of a row at a time.
class FloodFill {
 public:
  explicit FloodFill(const ChunkRows& solid) : unvisited(solid) {}

  RowBits Unvisited(int row) const { return unvisited[row]; }

  /// Everything that hangs together with the first unvisited voxel of `row`. Good until the next call.
  std::span<const Run> From(int row) {
    count = 0;
    Take(row, unvisited[row] & -unvisited[row]);
    for (size_t next = 0; next < count; ++next) TakeNeighbours(runs[next]);
    return {runs.data(), count};
  }

 private:
  void TakeNeighbours(Run run) {
    using namespace ChunkConfig;
    if (run.Y() < ChunkSizeMinus) Take(run.row + ChunkSize, run.bits);
    if (run.Y() > 0) Take(run.row - ChunkSize, run.bits);
    if (run.Z() < ChunkSizeMinus) Take(run.row + 1, run.bits);
    if (run.Z() > 0) Take(run.row - 1, run.bits);
  }

  void Take(int row, unsigned seeds) {
    seeds &= unvisited[row];
    if (seeds == 0) return;
    const RowBits bits = seeds == unvisited[row] ? unvisited[row] : Spread(seeds, unvisited[row]);
    unvisited[row] &= ~bits;
    runs[count++] = {uint8_t(row), bits};
  }

  ChunkRows unvisited;
  size_t count = 0;
  std::array<Run, ChunkConfig::ChunkCubeSize / 2> runs;  ///< A row has at most eight stretches.
};

}  // namespace

std::vector<ChunkComponent> FindConnectedComponentsJob::Execute() const {
  std::vector<ChunkComponent> components;
  FloodFill fill(chunk.VoxelData.Rows());
  for (int row = 0; row < ChunkConfig::ChunkBlocksSize; ++row) {
    while (fill.Unvisited(row) != 0)
      components.emplace_back(chunk.Cell, int(components.size()), fill.From(row));
  }
  return components;
}

}  // namespace VOX
