#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/interfaces/destruction.h"
#include "core/interfaces/feedback.h"
#include "engine/graphics/material.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "voxel/baking/baked_chunk.h"
#include "voxel/body/chunk_objects.h"
#include "voxel/model/chunk_map.h"

namespace VOX {

class VoxelObjectManager;
struct ComponentGroup;
struct Piece;

/// A destructible body: a building, or a piece that broke off one. It stands for as long as it touches its
/// row 0, and falls from then on. It must not be scaled.
///
/// Damage only removes voxels and sets IsDirt. The body's next update draws the consequences, all at once.
class VoxelObject final : public Component {
 public:
  /// What a building's template provides. A piece has none of it.
  struct Parts {
    std::vector<Ref<BakedChunk>> bakedChunkData;  ///< Each on an object with a MeshRenderer.
    std::shared_ptr<const Material> material;
  };

  VoxelObject() = default;
  explicit VoxelObject(Parts parts);

  /// Makes a building from its baked chunks, on the world's voxel grid, as the first body of master `id`.
  void Init(int id);

  /// Makes a piece of master `id` from cells of the grid of `lastParentTr`. They keep their world places.
  /// The material must be set first.
  void InitCustom(std::span<const Int3> cells, std::span<const Vec2> uvs, const SceneObject& lastParentTr,
                  int id, bool dynamic);

  /// Writes one voxel of a built body, in a new chunk if need be. It shows after the next rebuild, which
  /// IsDirt asks for.
  void AddCell(Int3 localCell, Vec2 uv, uint8_t type);

  /// Gives up the voxels and meshes.
  void Dispose();

  ChunkMap& Chunks() { return chunks; }
  const ChunkMap& Chunks() const { return chunks; }
  int VoxelStartSize() const { return voxelStartSize; }
  bool IsDynamic() const { return isDynamic; }

  const std::shared_ptr<const Material>& GetMaterial() const { return parts.material; }
  void SetMaterial(std::shared_ptr<const Material> material) { parts.material = std::move(material); }
  /// Null if there is none.
  const Texture* GetTexture() const { return parts.material ? parts.material->mainTexture.get() : nullptr; }

  /// Shared by a building and all of its pieces. Setting it registers the body, every time.
  int MasterId() const { return masterId; }
  void SetMasterId(int id);

  void WakeUpRigidbody() { Body().WakeUp(); }

  /// Finds the components of every chunk anew, or of the dirty ones. Returns whether a new one is
  /// welded, which none is before IsGrounded has looked at it.
  bool BuildChunkConnectedComponents(bool dirtyOnly);
  /// Whether any component reaches row 0. Refreshes their welded flags.
  bool IsGrounded();
  /// Keeps one group of components, and makes a body of each of the others.
  void CheckForDetachComponent();

  static Int3 GetMin(Int3 min, Int3 current) { return glm::min(min, current); }
  static Int3 GetMax(Int3 max, Int3 current) { return glm::max(max, current); }

  bool IsDirt = false;   ///< Voxels were removed since its last update.
  bool IsBaked = false;  ///< Without it, Init builds nothing.

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override { Dispose(); }

  RigidBody& Body();
  VoxelObjectManager& Manager();

  void InitFromBakedChunk(int id);
  void InitFromPiece(Piece piece, const SceneObject& lastParentTr, int id, bool dynamic);
  /// The piece's chunks get objects, or keep those they have in `from`. The meshes and colliders are left to
  /// be built.
  void PlacePiece(Piece piece, const SceneObject& lastParentTr, int id, bool dynamic,
                  ChunkObjects* from = nullptr);
  /// What is left of a piece that broke off, once its meshes and colliders are built.
  void FinishPiece();
  Chunk& AddChunkFromBake(BakedChunk& baked);
  Chunk& AddChunk(Int3 cell);
  void RemoveChunk(Int3 cell);
  void UpdateDynamicState(bool dynamic) { isDynamic = dynamic; }
  /// The first build: a mesh and a collider for every chunk, and for a body that stands, the convex shapes
  /// that its chunks will need if it falls.
  void BuildMeshNonLazy() { BuildMeshes(true, !isDynamic); }
  /// Gives the chunks whose meshes are stale new ones, and new colliders. `everyCollider` also renews those
  /// that are not of the kind the body now needs, convex or not.
  void BuildMeshes(bool everyCollider, bool readyToFall = false);
  ChunkObjects::Rebuilding MeshesToBuild(bool everyCollider);
  /// Gives a few of the chunks of a body that stands the convex shapes that they lack since their meshes
  /// changed, as many as the frame has room for, so that they are ready before the body or a piece of it
  /// falls.
  void ReadyToFall();

  void UpdateDirtyChunk();
  void CheckAndRemoveEmptyChunk();
  /// Makes a body of the group, all but its meshes and colliders. Null if the group doesn't match the chunks.
  VoxelObject* Detach(const ComponentGroup& group);
  void StartFalling();
  /// Lets fall, in one batch, every piece of the master that broke off to fall before this frame: a collapse
  /// breaks off several at once.
  void DropPieces();
  void OnImpact(const Contact& contact);

  Parts parts;
  ChunkMap chunks;
  std::unique_ptr<ChunkObjects> chunkObjects;  ///< None until it is built.
  int masterId = -1;
  int voxelStartSize = 0;
  bool isDynamic = false;
  /// Its components made one group when it was last searched, so that a hit need only look around itself.
  bool heldTogether = false;
  /// It broke off to fall, in the frame `brokeOffIn`, and stands still until the next frame's update gives it
  /// convex colliders. So the break and the colliders of a large piece take a frame each.
  bool fallsNextFrame = false;
  uint64_t brokeOffIn = 0;
  bool isInit = false;

  Ref<RigidBody> rb;
  Ref<VoxelObjectManager> voxelObjectManager;
  Ref<IExplodable> explodable;
  Ref<ISoundHandler> soundHandler;
};

}  // namespace VOX
