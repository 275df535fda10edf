/*
 * Clears a ball by working on rows of bits: the ball is cut into spans along x, each span is split
 * at chunk borders, and each part is masked with the chunk's solid cells. Every removed voxel is
 * recorded with one random draw, so that its push can be worked out later without the body. The
 * picks and lifetimes at the end depend only on their seeds and sizes, and serve to turn that
 * record into a limited amount of debris.
 */
#include "voxel/destruction/explosion_job.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace VOX {
namespace {

using ChunkConfig::ChunkSize;
using ChunkConfig::VoxelScale;
using namespace ChunkUtil;

constexpr float kForcePerUnit = 600;  ///< Of radius.
constexpr float kStrongestForce = 4000;
constexpr size_t kMostReserved = 8192;  ///< Removed voxels.

/// The share of the full force that a voxel may get. `closeness` runs from 0 at the rim to 1 at the centre.
Vec2 StrengthRange(float closeness) {
  if (closeness <= 0.2f) return {0.1f, 0.2f};
  if (closeness <= 0.6f) return {0.1f, 0.6f};
  return {0.5f, 1.0f};
}

}  // namespace

Color32 ExplosionJob::Target::ColorAt(int index, const ColorSource& texture) {
  const VoxelStore::Slot slot = chunk->VoxelData.SlotAt(index);
  if (colors.empty()) {
    colors.resize(chunk->VoxelData.Uvs().size());
    known.resize(colors.size());
  }
  // Voxels of one slot share a uv, so the texture is asked once for each slot in a chunk, however
  // many of its voxels go.
  if (!known[slot]) {
    colors[slot] = texture.GetColor(chunk->VoxelData.Uvs()[slot]);
    known[slot] = true;
  }
  return colors[slot];
}

std::vector<RemovedVoxel> ExplosionJob::Execute() {
  std::vector<RemovedVoxel> removed;
  if (Radius < 0) return removed;
  const Int3 centre = GetCell(ExplodeLocalPosition);

  Reach reach{.firstKey = GetChunkCell(centre - Radius)};
  reach.size = GetChunkCell(centre + Radius) - reach.firstKey + 1;
  const int chunkCount = reach.size.x * reach.size.y * reach.size.z;
  reach.targets.resize(size_t(chunkCount));
  for (int i = 0; i < int(reach.targets.size()); ++i) {
    // The order must match Reach::At: x fastest, then z, then y. In a box of 2 by 2 by 2, place 5
    // is x 1, z 0, y 1, and At gives 1 + 2 * (0 + 2 * 1) = 5 again.
    const Int3 offset(i % reach.size.x, i / reach.size.x / reach.size.z, i / reach.size.x % reach.size.z);
    reach.targets[i].chunk = ChunksMap.Find(reach.firstKey + offset);
  }
  // About the ball's volume, which a blast inside a building clears, short of the largest blasts.
  removed.reserve(std::min(size_t(4.2 * Radius * Radius * Radius) + 1, kMostReserved));

  for (int y = -Radius; y <= Radius; ++y) {
    for (int z = -Radius; z <= Radius; ++z) {
      // What the sphere leaves for x squared. With radius 3, y 1 and z 2 it is 9 - 1 - 4 = 4, so
      // the span runs from -2 to 2.
      const double room = double(Radius) * Radius - double(y) * y - double(z) * z;
      if (room < 0) continue;
      const int halfWidth = int(std::sqrt(room));
      ClearSpan(centre + Int3(-halfWidth, y, z), centre.x + halfWidth, reach, removed);
    }
  }
  return removed;
}

void ExplosionJob::ClearSpan(Int3 first, int lastX, Reach& reach, std::vector<RemovedVoxel>& removed) {
  const Int3 local = GetLocalCell(first);
  const auto row = uint8_t(RowOf(local.y, local.z));

  for (Int3 key = GetChunkCell(first); key.x * ChunkSize <= lastX; ++key.x) {
    Target& target = reach.At(key);
    Chunk* chunk = target.chunk;
    if (chunk == nullptr) continue;
    const int baseX = key.x * ChunkSize;
    // Sets the bits from the span's first cell to its last within this chunk. If chunks are 16
    // wide, a span from 14 to 18 gives bits 14 and 15 in the first and 8 - 1 = 7, bits 0 to 2, in
    // the next.
    const unsigned inSpan =
        (2u << std::min(lastX - baseX, ChunkSize - 1)) - (1u << std::max(first.x - baseX, 0));
    const Run run{row, RowBits(chunk->VoxelData.Rows()[row] & inSpan)};
    if (run.bits == 0) continue;

    ForEachBit(run.bits, [&](int x) {
      const Vec3 centre = GetCentre({baseX + x, first.y, first.z});
      const int index = run.FlatIndex(x);
      removed.push_back(
          {centre, chunk->VoxelData.UvAt(index), target.ColorAt(index, SourceTexture), Random.NextFloat()});
    });
    // After the loop, which still reads the uv and slot of each voxel that goes.
    chunk->Edit(run);
  }
}

Vec3 BlastPush::On(const RemovedVoxel& voxel) const {
  const Vec3 away = voxel.centre - centre;
  const float squaredDistance = glm::dot(away, away);
  const float distance = std::sqrt(squaredDistance);

  // The added 1 keeps the divisor above zero at radius 0. With radius 4, a voxel one cell away has
  // closeness 0.8, so a draw of 0.5 gives it 0.75 of the full force.
  const Vec2 range = StrengthRange(1 - distance / VoxelScale / float(radius + 1));
  const float strength = range.x + (range.y - range.x) * voxel.draw;
  // A voxel at the very centre has no direction to go, and the division below would be by zero.
  if (squaredDistance <= std::numeric_limits<float>::min()) return Vec3(0);

  const float maxForce = std::min(float(radius) * kForcePerUnit * VoxelScale, kStrongestForce);
  return away * (maxForce * strength / distance);
}

std::vector<int> GetRandomIndicesJob::Execute() const {
  std::vector<int> indices(totalSize);
  std::iota(indices.begin(), indices.end(), 0);
  if (pickCount >= totalSize) return indices;

  Xorshift random(randomSeed);
  // Each swap draws from the places not yet settled, so no index comes twice. For 2 out of 5, the
  // first draws from 0 to 4 and the second from 1 to 4.
  for (int i = 0; i < pickCount; ++i) std::swap(indices[i], indices[random.NextInt(i, totalSize)]);
  indices.resize(pickCount);
  return indices;
}

std::vector<float> GetRandomLifetimes::Execute(size_t count) {
  std::vector<float> lifetimes(count);
  for (float& lifetime : lifetimes) lifetime = Random.NextFloat(randomRange.x, randomRange.y);
  return lifetimes;
}

}  // namespace VOX
