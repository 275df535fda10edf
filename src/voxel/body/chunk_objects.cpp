#include "voxel/body/chunk_objects.h"

#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/game_config.h"
#include "engine/jobs/jobs.h"

namespace VOX {
namespace {

constexpr float kRebuildMicroseconds = 30;  ///< For a chunk's mesh and collider.

/// Makes one of several meshes ready for the physics, on any thread.
struct BakeMeshPhysicsJob {
  std::span<const Mesh* const> meshes;
  bool isDynamic;  ///< A falling body needs convex shapes.

  CollisionData Execute(size_t index) const { return BakeMesh(meshes[index]->Data(), isDynamic); }
};

}  // namespace

void ChunkObjects::AddChunkFromBake(const Chunk& chunk, SceneObject& bakedObject) {
  SceneObject& collisionObject = AddCollisionObject(chunk);
  bakedObject.SetParent(&collisionObject, SceneObject::Keep::LocalPose);
  bakedObject.SetLocalPosition(Vec3(0));
  Enter(chunk, collisionObject, bakedObject.Get<MeshRenderer>());
}

void ChunkObjects::AddChunkVisual(const Chunk& chunk) {
  SceneObject& collisionObject = AddCollisionObject(chunk);
  SceneObject& visual = collisionObject.AddChild(collisionObject.Name());
  visual.SetLayer(kDefaultLayer);
  Enter(chunk, collisionObject, visual.Add<MeshRenderer>());
}

void ChunkObjects::Remove(const Chunk& chunk) {
  SceneObject& collisionObject = entries.at(&chunk).collider->Object();
  collisionObject.SetActive(false);
  collisionObject.Destroy();
  entries.erase(&chunk);
}

void ChunkObjects::ClearMeshes() {
  for (const auto& [chunk, entry] : entries) entry.mesh->Apply({});
}

void ChunkObjects::Rebuild(std::span<Chunk* const> chunks, const ColorSource& colors, bool convex) {
  std::vector<JobHandle> meshJobs(chunks.size());
  std::vector<const Mesh*> meshes(chunks.size());
  for (size_t i = 0; i < chunks.size(); ++i) {
    Entry& entry = entries.at(chunks[i]);
    meshes[i] = entry.mesh.get();
    if (!std::exchange(entry.isMeshed, true) || chunks[i]->NeedsMesh())
      meshJobs[i] = chunks[i]->ScheduleChunkMeshConstructJob(colors, *entry.mesh);
  }

  // One batch for both steps: the workers wake once, and bake a mesh while it is still in their cache.
  const BakeMeshPhysicsJob bake{meshes, convex};
  std::vector<CollisionData> shapes(chunks.size());
  Jobs::ParallelFor(chunks.size(), kRebuildMicroseconds, [&](size_t i) {
    if (meshJobs[i]) meshJobs[i]();
    shapes[i] = bake.Execute(i);
  });

  for (size_t i = 0; i < chunks.size(); ++i) {
    const Entry& entry = entries.at(chunks[i]);
    entry.collider->SetShape(std::move(shapes[i]));
    if (chunks[i]->IsDirty() && std::exchange(chunks[i]->RequireReApplyToMeshFilter, false))
      entry.renderer->SetMesh(entry.mesh);
  }
}

SceneObject& ChunkObjects::AddCollisionObject(const Chunk& chunk) {
  SceneObject& object =
      body.AddChild(fmt::format("int3({0}, {1}, {2})", chunk.Cell.x, chunk.Cell.y, chunk.Cell.z));
  object.SetLocalPosition(ChunkUtil::GetCorner(ChunkUtil::GetFirstCell(chunk.Cell)));
  object.SetLayer(GameConfig::ChunkCollisionLayer);
  return object;
}

void ChunkObjects::Enter(const Chunk& chunk, SceneObject& collisionObject, MeshRenderer& renderer) {
  const auto mesh = std::make_shared<Mesh>();
  renderer.SetMesh(mesh);
  renderer.SetMaterial(material);
  entries[&chunk] = {collisionObject.Add<Collider>(), renderer, mesh};
}

}  // namespace VOX
