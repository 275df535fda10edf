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

/// The share of the full force that a voxel may get. `closeness` runs from 0 at the rim to 1 at the centre.
Vec2 StrengthRange(float closeness) {
  if (closeness <= 0.2f) return {0.1f, 0.2f};
  if (closeness <= 0.6f) return {0.1f, 0.6f};
  return {0.5f, 1.0f};
}

}  // namespace

std::vector<RemovedVoxel> ExplosionJob::Execute() {
  std::vector<RemovedVoxel> removed;
  const Int3 centre = GetCell(ExplodeLocalPosition);
  for (int y = -Radius; y <= Radius; ++y) {
    for (int z = -Radius; z <= Radius; ++z) {
      const double room = double(Radius) * Radius - double(y) * y - double(z) * z;
      if (room < 0) continue;
      const int reach = int(std::sqrt(room));
      ClearSpan(centre + Int3(-reach, y, z), centre.x + reach, removed);
    }
  }
  return removed;
}

void ExplosionJob::ClearSpan(Int3 first, int lastX, std::vector<RemovedVoxel>& removed) {
  const Int3 local = GetLocalCell(first);
  const auto row = uint8_t(RowOf(local.y, local.z));

  for (Int3 key = GetChunkCell(first); key.x * ChunkSize <= lastX; ++key.x) {
    Chunk* chunk = ChunksMap.Find(key);
    if (chunk == nullptr) continue;
    const int baseX = key.x * ChunkSize;
    const unsigned inSpan =
        (2u << std::min(lastX - baseX, ChunkSize - 1)) - (1u << std::max(first.x - baseX, 0));
    const Run run{row, RowBits(chunk->VoxelData.Rows()[row] & inSpan)};
    if (run.bits == 0) continue;

    ForEachBit(run.bits, [&](int x) {
      const Vec3 centre = GetCentre({baseX + x, first.y, first.z});
      const Vec2 uv = chunk->VoxelData.UvAt(run.FlatIndex(x));
      removed.push_back({centre, DrawForce(centre), uv, SourceTexture.GetColor(uv)});
    });
    chunk->Edit(run);
  }
}

Vec3 ExplosionJob::DrawForce(Vec3 centre) {
  const Vec3 away = centre - ExplodeLocalPosition;
  const float squaredDistance = glm::dot(away, away);
  const float distance = std::sqrt(squaredDistance);

  const Vec2 range = StrengthRange(1 - distance / VoxelScale / float(Radius + 1));
  const float strength = Random.NextFloat(range.x, range.y);
  if (squaredDistance <= std::numeric_limits<float>::min()) return Vec3(0);

  const float maxForce = std::min(float(Radius) * kForcePerUnit * VoxelScale, kStrongestForce);
  return away * (maxForce * strength / distance);
}

std::vector<int> GetRandomIndicesJob::Execute() const {
  std::vector<int> indices(totalSize);
  std::iota(indices.begin(), indices.end(), 0);
  if (pickCount >= totalSize) return indices;

  Xorshift random(randomSeed);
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
