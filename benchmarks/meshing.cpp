#include <algorithm>
#include <span>

#include <benchmark/benchmark.h>

#include "benchmarks/model.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/hull_points.h"
#include "tests/voxel/reference.h"
#include "voxel/destruction/explosion_job.h"
#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace {

using namespace VOX;

constexpr int kHits = 200;

/// Blows holes of the sizes that guns make, each around a voxel of the whole model.
void Shoot(ChunkMap& chunks, const BakedModel& model, int hits) {
  RandomStream random(1);
  for (int hit = 0; hit < hits; ++hit) {
    const BakedChunkData& baked = model.chunks[random.Range(0, int(model.chunks.size()))];
    const Int3 local = baked.VoxelCellByte3s[random.Range(0, int(baked.Uvs.size()))].ToInt3();
    const Vec3 point = ChunkUtil::GetCentre(ChunkUtil::GetFirstCell(baked.Cell) + local);
    ExplosionJob{chunks, {}, point, random.Range(3, 9), Xorshift(1)}.Execute();
  }
}

/// An iteration meshes every chunk, on one thread.
void MeshAll(benchmark::State& state, int hits, MeshData (*mesh)(const Chunk&, const ColorSource&)) {
  const auto model = Bench::LoadModel();
  const Texture& palette = *model->material->mainTexture;
  ChunkMap chunks = Unpack(*model);
  // A body meshes its chunks when it is built, which turns their voxels for the mesher; the shots then keep
  // them turned, as a body's do between its meshes.
  for (const auto& chunk : chunks.All()) chunk->VoxelData.Turned();
  Shoot(chunks, *model, hits);

  size_t quads = 0;
  size_t bytes = 0;
  for ([[maybe_unused]] auto _ : state) {
    quads = bytes = 0;
    for (const auto& chunk : chunks.All()) {
      const MeshData data = mesh(*chunk, {palette.Pixels(), palette.Size()});
      quads += data.quads.size();
      bytes += std::span(data.quads).size_bytes() + std::span(data.positions).size_bytes() +
               std::span(data.texcoords).size_bytes() + std::span(data.normals).size_bytes() +
               std::span(data.indices).size_bytes();
    }
  }
  state.counters["chunks"] = double(chunks.Count());
  state.counters["quads"] = double(quads);
  state.counters["B_a_quad"] = double(bytes) / double(std::max<size_t>(quads, 1));
}

void MeshGreedy(benchmark::State& state, int hits) {
  MeshAll(state, hits, [](const Chunk& chunk, const ColorSource& colors) {
    return ChunkMeshConstructJob{chunk, colors}.Execute();
  });
}

void MeshPlain(benchmark::State& state, int hits) {
  MeshAll(state, hits, [](const Chunk& chunk, const ColorSource&) { return Testing::MeshPlain(chunk); });
}

/// An iteration bakes the colliders of every chunk's mesh, on one thread: what a body that stands needs, or
/// the solid that one that falls bumps into things with.
void Bake(benchmark::State& state, int hits, bool convex) {
  const auto model = Bench::LoadModel();
  const Texture& palette = *model->material->mainTexture;
  ChunkMap chunks = Unpack(*model);
  Shoot(chunks, *model, hits);
  std::vector<MeshData> meshes;
  for (const auto& chunk : chunks.All())
    meshes.push_back(ChunkMeshConstructJob{*chunk, {palette.Pixels(), palette.Size()}}.Execute());

  for ([[maybe_unused]] auto _ : state) {
    for (const MeshData& mesh : meshes) benchmark::DoNotOptimize(BakeMesh(mesh, convex));
  }
  size_t quads = 0;
  size_t points = 0;
  for (const MeshData& mesh : meshes) {
    quads += mesh.quads.size();
    points += HullPoints(mesh).size();
  }
  state.counters["chunks"] = double(meshes.size());
  state.counters["quads_a_chunk"] = double(quads) / double(meshes.size());
  state.counters["hull_points_a_chunk"] = double(points) / double(meshes.size());
}

BENCHMARK_CAPTURE(Bake, standing, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bake, convex, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Bake, convex_shot, kHits, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshGreedy, intact, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshPlain, intact, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshGreedy, shot, kHits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MeshPlain, shot, kHits)->Unit(benchmark::kMicrosecond);

}  // namespace
