#include "voxel/body/chunk_objects.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "core/game_config.h"
#include "engine/jobs/jobs.h"

namespace VOX {
namespace {

constexpr float kRebuildMicroseconds = 30;  ///< For a chunk's mesh and collider.
constexpr float kConvexMicroseconds = 25;   ///< For the convex shape that a standing chunk keeps ready.

/// Makes the colliders of one of several meshes, on any thread: what the body needs now, and for a body that
/// stands, the convex shape that it will need if it falls.
struct BakeMeshPhysicsJob {
  struct Shapes {
    CollisionData now;
    std::optional<CollisionData> toFall;
  };

  std::vector<const Mesh*> meshes;
  bool isDynamic;    ///< A falling body needs convex shapes.
  bool readyToFall;  ///< A standing body's chunks get their convex shapes too.

  Shapes Execute(size_t index) const {
    const MeshData& mesh = meshes[index]->Data();
    if (isDynamic) return {BakeMesh(mesh, true), std::nullopt};
    CollisionData standing = BakeMesh(mesh, false);
    if (!readyToFall) return {std::move(standing), std::nullopt};
    CollisionData convex = BakeConvex(standing, mesh);
    return {std::move(standing), std::move(convex)};
  }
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
  unready -= IsUnready(entry) ? 1 : 0;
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
  if (IsUnready(entry.mapped())) {
    --unready;
    ++other.unready;
  }
  other.entries.insert(std::move(entry));
}

void ChunkObjects::ClearMeshes() {
  for (const auto& [chunk, entry] : entries) entry.mesh->Apply({});
}

void ChunkObjects::Rebuild(std::span<const Rebuilding> bodies) {
  struct Work {
    ChunkObjects* objects;
    Entry* entry;
    Chunk* chunk;
    JobHandle mesh;
    const BakeMeshPhysicsJob* bake;  ///< None where the chunk takes the convex shape it was given before.
    size_t index;                    ///< In the bake's meshes.
  };
  std::vector<BakeMeshPhysicsJob> bakes;
  bakes.reserve(bodies.size());
  std::vector<Work> work;
  std::vector<size_t> baking;  ///< In `work`.
  for (const Rebuilding& body : bodies) {
    BakeMeshPhysicsJob& bake =
        bakes.emplace_back(BakeMeshPhysicsJob{.isDynamic = body.convex, .readyToFall = body.readyToFall});
    for (Chunk* chunk : body.chunks) {
      Entry& entry = body.objects->entries.at(chunk);
      const bool isNew = !std::exchange(entry.isMeshed, true);
      body.objects->unmeshed -= isNew ? 1 : 0;
      if (!isNew && !chunk->NeedsMesh() && body.convex && entry.toFall) {
        work.push_back({body.objects, &entry, chunk, {}, nullptr, 0});
        continue;
      }
      JobHandle mesh;
      if (isNew || chunk->NeedsMesh()) mesh = chunk->ScheduleChunkMeshConstructJob(body.colors, *entry.mesh);
      baking.push_back(work.size());
      work.push_back({body.objects, &entry, chunk, std::move(mesh), &bake, bake.meshes.size()});
      bake.meshes.push_back(entry.mesh.get());
    }
  }

  // One batch for both steps and all the bodies: the workers wake once, and bake a mesh while it is still in
  // their cache.
  std::vector<BakeMeshPhysicsJob::Shapes> shapes(work.size());
  const bool readying = std::ranges::any_of(bakes, &BakeMeshPhysicsJob::readyToFall);
  Jobs::ParallelFor(baking.size(), kRebuildMicroseconds + (readying ? kConvexMicroseconds : 0),
                    [&](size_t i) {
                      const Work& chunk = work[baking[i]];
                      if (chunk.mesh) chunk.mesh();
                      shapes[baking[i]] = chunk.bake->Execute(chunk.index);
                    });

  for (size_t i = 0; i < work.size(); ++i) {
    Entry& entry = *work[i].entry;
    if (work[i].bake == nullptr) {
      work[i].objects->SetShapes(entry, std::move(*entry.toFall), std::nullopt);
    } else {
      work[i].objects->SetShapes(entry, std::move(shapes[i].now), std::move(shapes[i].toFall));
    }
    if (work[i].chunk->IsDirty() && std::exchange(work[i].chunk->RequireReApplyToMeshFilter, false))
      entry.renderer->SetMesh(entry.mesh);
  }
}

void ChunkObjects::ReadyToFall(std::span<Chunk* const> chunks) {
  // What the workers read is gathered here, so that they touch no component.
  std::vector<Entry*> readying;
  std::vector<CollisionData> convex;
  for (const Chunk* chunk : chunks) {
    readying.push_back(&entries.at(chunk));
    convex.push_back(readying.back()->collider->Shape());
  }
  Jobs::ParallelFor(chunks.size(), kConvexMicroseconds,
                    [&](size_t i) { convex[i] = BakeConvex(convex[i], readying[i]->mesh->Data()); });
  for (size_t i = 0; i < chunks.size(); ++i) readying[i]->toFall = std::move(convex[i]);
  unready -= chunks.size();
}

void ChunkObjects::SetShapes(Entry& entry, CollisionData now, std::optional<CollisionData> toFall) {
  unready -= IsUnready(entry) ? 1 : 0;
  entry.collider->SetShape(std::move(now));
  entry.toFall = std::move(toFall);
  unready += IsUnready(entry) ? 1 : 0;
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
