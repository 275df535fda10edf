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
  std::vector<const Mesh*> meshes;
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
  const Entry& entry = entries.at(&chunk);
  unmeshed -= entry.isMeshed ? 0 : 1;
  SceneObject& collisionObject = entry.collider->Object();
  collisionObject.SetActive(false);
  collisionObject.Destroy();
  entries.erase(&chunk);
}

void ChunkObjects::MoveTo(const Chunk& chunk, ChunkObjects& other) {
  auto entry = entries.extract(&chunk);
  // Off and on again, so that the physics takes the collider from the old body and gives it to the new.
  SceneObject& collisionObject = entry.mapped().collider->Object();
  collisionObject.SetActive(false);
  collisionObject.SetParent(&other.body, SceneObject::Keep::LocalPose);
  collisionObject.SetActive(true);
  if (!entry.mapped().isMeshed) {
    --unmeshed;
    ++other.unmeshed;
  }
  other.entries.insert(std::move(entry));
}

void ChunkObjects::ClearMeshes() {
  for (const auto& [chunk, entry] : entries) entry.mesh->Apply({});
}

void ChunkObjects::Rebuild(std::span<const Rebuilding> bodies) {
  struct Work {
    Entry* entry;
    Chunk* chunk;
    JobHandle mesh;
    const BakeMeshPhysicsJob* bake;
    size_t index;  ///< In the bake's meshes.
  };
  std::vector<BakeMeshPhysicsJob> bakes;
  bakes.reserve(bodies.size());
  std::vector<Work> work;
  for (const Rebuilding& body : bodies) {
    BakeMeshPhysicsJob& bake = bakes.emplace_back(BakeMeshPhysicsJob{.isDynamic = body.convex});
    for (Chunk* chunk : body.chunks) {
      Entry& entry = body.objects->entries.at(chunk);
      JobHandle mesh;
      const bool isNew = !std::exchange(entry.isMeshed, true);
      body.objects->unmeshed -= isNew ? 1 : 0;
      if (isNew || chunk->NeedsMesh()) mesh = chunk->ScheduleChunkMeshConstructJob(body.colors, *entry.mesh);
      work.push_back({&entry, chunk, std::move(mesh), &bake, bake.meshes.size()});
      bake.meshes.push_back(entry.mesh.get());
    }
  }

  // One batch for both steps and all the bodies: the workers wake once, and bake a mesh while it is still in
  // their cache.
  std::vector<CollisionData> shapes(work.size());
  Jobs::ParallelFor(work.size(), kRebuildMicroseconds, [&](size_t i) {
    if (work[i].mesh) work[i].mesh();
    shapes[i] = work[i].bake->Execute(work[i].index);
  });

  for (size_t i = 0; i < work.size(); ++i) {
    const Entry& entry = *work[i].entry;
    entry.collider->SetShape(std::move(shapes[i]));
    if (work[i].chunk->IsDirty() && std::exchange(work[i].chunk->RequireReApplyToMeshFilter, false))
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
  ++unmeshed;
}

}  // namespace VOX
