#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "voxel/model/chunk.h"
#include "voxel/model/color_source.h"

namespace VOX {

/// How a body's chunks appear in the scene: each as a child with its collider, and under that an object
/// that draws its mesh.
class ChunkObjects {
 public:
  ChunkObjects(SceneObject& body, std::shared_ptr<const Material> material)
      : body(body), material(std::move(material)) {}

  /// The chunk is drawn by `bakedObject`, which moves under it.
  void AddChunkFromBake(const Chunk& chunk, SceneObject& bakedObject);
  void AddChunkVisual(const Chunk& chunk);

  /// Nothing meets or sees its objects from now on, and they go at the end of the frame.
  void Remove(const Chunk& chunk);

  /// Whether the chunk's objects are these.
  bool Holds(const Chunk& chunk) const { return entries.contains(&chunk); }
  /// Hands the chunk's objects, mesh and collider as they are to the objects of a body that stands where this
  /// one does.
  void MoveTo(const Chunk& chunk, ChunkObjects& other);

  bool IsConvex(const Chunk& chunk) const { return entries.at(&chunk).collider->IsConvex(); }
  /// Whether its mesh has yet to be made, or is out of date.
  bool IsStale(const Chunk& chunk) const {
    return chunk.NeedsMesh() || (unmeshed > 0 && !entries.at(&chunk).isMeshed);
  }

  /// Leaves every renderer with an empty mesh.
  void ClearMeshes();

  /// One body's share of a rebuild that several bodies make at once.
  struct Rebuilding {
    ChunkObjects* objects;
    std::vector<Chunk*> chunks;
    ColorSource colors;
    bool convex;               ///< A falling body needs convex shapes.
    bool readyToFall = false;  ///< A standing body's chunks get the convex shapes they will need, too.
  };

  /// Meshes those of the bodies' chunks that are new or stale and gives all of them the colliders their
  /// bodies need, on the workers, which wake once for all the bodies. A chunk that falls takes the convex
  /// shape it was given while it stood, if its mesh hasn't changed since. The colliders change body by body,
  /// in order.
  static void Rebuild(std::span<const Rebuilding> bodies);

  /// Whether the chunk stands and has yet to be given the convex shape it will need if it falls.
  bool IsUnready(const Chunk& chunk) const { return IsUnready(entries.at(&chunk)); }
  size_t UnreadyCount() const { return unready; }
  /// Gives the chunks, all of them unready, their convex shapes for when they fall, on the workers.
  void ReadyToFall(std::span<Chunk* const> chunks);

 private:
  struct Entry {
    Ref<Collider> collider;
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> mesh;
    bool isMeshed = false;
    /// While the chunk stands, the convex shape of its mesh, for when it falls. Null if the mesh is empty.
    std::optional<CollisionData> toFall;
  };

  static bool IsUnready(const Entry& entry) {
    return entry.isMeshed && !entry.toFall && !entry.collider->IsConvex();
  }
  /// Changes an entry's colliders, and keeps count of those that are unready.
  void SetShapes(Entry& entry, CollisionData now, std::optional<CollisionData> toFall);

  SceneObject& AddCollisionObject(const Chunk& chunk);
  void Enter(const Chunk& chunk, SceneObject& collisionObject, MeshRenderer& renderer);

  SceneObject& body;
  std::shared_ptr<const Material> material;
  std::unordered_map<const Chunk*, Entry> entries;
  size_t unmeshed = 0;  ///< Entries.
  size_t unready = 0;   ///< Entries.
};

}  // namespace VOX
