/*
 * Makes a body's voxels, scene objects and registration, and gives them up again. A building is
 * filled from its baked chunks and a piece from a Piece; both routes create chunkObjects, add the
 * chunks to it, register with the manager and then build meshes. That order matters: adding a
 * chunk needs chunkObjects, registering a new master reads voxelStartSize, and building meshes
 * reads the master's colours. Later rebuilds use the same MeshesToBuild, which picks the chunks
 * and the kind of collider from the body's present state.
 */
#include "voxel/body/voxel_object.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/jobs/jobs.h"
#include "framework/services/service_container.h"
#include "voxel/body/voxel_object_manager.h"
#include "voxel/destruction/effect_handler.h"
#include "voxel/structure/grouping.h"
#include "voxel/structure/piece.h"

// How a body is made and given up. What damage does to it is in voxel_object_rebuild.cpp.
namespace VOX {
namespace {

constexpr float kUnpackMicroseconds = 8;  ///< For a baked chunk.

}  // namespace

VoxelObject::VoxelObject(Parts parts) : parts(std::move(parts)) {}

void VoxelObject::OnCreate() {
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  explodable = ServiceContainer::Scene().Factory<Runtime::EffectHandler>(true);
  Body().OnContactBegin.Subscribe(*this, [this](const Contact& contact) { OnImpact(contact); });
}

// The object moves to the corner of the cell it is in, and its height is dropped: the y index is
// replaced by 0 wherever the object was placed.
void VoxelObject::Init(int id) {
  const Int3 cell = ChunkUtil::GetCell(Object().Position());
  Object().SetPosition(ChunkUtil::GetCorner({cell.x, 0, cell.z}));
  if (IsBaked) InitFromBakedChunk(id);
  isInit = true;
}

// Chunks are added one by one, and only the unpacking of their voxels is shared among the workers.
// Entry i of `added` belongs to entry i of bakedChunkData, so each worker writes to a chunk of its
// own.
void VoxelObject::InitFromBakedChunk(int id) {
  chunkObjects = std::make_unique<ChunkObjects>(Object(), parts.material);
  std::vector<Chunk*> added;
  for (const Ref<BakedChunk>& baked : parts.bakedChunkData) {
    added.push_back(&AddChunkFromBake(*baked));
    voxelStartSize += int(baked->Data().VoxelCellByte3s.size());
  }
  Jobs::ParallelFor(added.size(), kUnpackMicroseconds,
                    [&](size_t i) { parts.bakedChunkData[i]->Data().WriteTo(added[i]->VoxelData); });

  // Comes after the loop has summed voxelStartSize, which a new master takes as its total, and
  // before the meshes, which look the master up.
  SetMasterId(id);
  BuildMeshNonLazy();
  BuildChunkConnectedComponents(false);
  // Needs the components built just above. A body made by InitCustom leaves this false, so its
  // first check for loose parts searches the whole body.
  heldTogether = FindMasterConnectedComponentJob{chunks}.Execute().size() <= 1;
}

void VoxelObject::InitCustom(std::span<const Int3> cells, std::span<const Vec2> uvs,
                             const SceneObject& lastParentTr, int id, bool dynamic) {
  InitFromPiece(PieceFromCells(cells, uvs), lastParentTr, id, dynamic);
}

void VoxelObject::InitFromPiece(Piece piece, const SceneObject& lastParentTr, int id, bool dynamic) {
  PlacePiece(std::move(piece), lastParentTr, id, dynamic);
  BuildMeshNonLazy();
  isInit = true;
}

// With `from`, a chunk that went over whole is still the same object in memory, so `from` finds it
// by address and its mesh and collider move along. Chunks that `from` doesn't hold get new
// objects, with meshes still to be built.
void VoxelObject::PlacePiece(Piece piece, const SceneObject& lastParentTr, int id, bool dynamic,
                             ChunkObjects* from) {
  voxelStartSize = piece.voxelCount;
  UpdateDynamicState(dynamic);
  chunks = std::move(piece.chunks);
  // The piece's own grid starts at its origin, so the object goes where that corner lies in the
  // parent's grid and takes the parent's rotation. The voxels then keep their world places.
  Object().SetPose(lastParentTr.TransformPoint(ChunkUtil::GetCorner(piece.origin)), lastParentTr.Rotation());

  chunkObjects = std::make_unique<ChunkObjects>(Object(), parts.material);
  for (const auto& chunk : chunks.All()) {
    if (from != nullptr && from->Holds(*chunk)) {
      from->MoveTo(*chunk, *chunkObjects);
    } else {
      chunkObjects->AddChunkVisual(*chunk);
    }
  }
  if (!piece.hasComponents) BuildChunkConnectedComponents(false);
  SetMasterId(id);
}

// The chunks have components and meshes by now. Forgetting their changes keeps the piece's next
// update from treating them as damaged.
void VoxelObject::FinishPiece() {
  for (const auto& chunk : chunks.All()) chunk->ForgetChanges();
  isInit = true;
}

// A second call does nothing, since the first clears isInit; OnDestroy can therefore follow an
// explicit call. The chunk objects go before the chunks, because their entries are keyed by chunk
// address. The body stays registered, and having no chunks it is destroyed at its master's next
// report.
void VoxelObject::Dispose() {
  if (!std::exchange(isInit, false)) return;
  if (!chunkObjects) {
    Log::Error("WTF {}", Object().Name());
    return;
  }
  chunkObjects->ClearMeshes();
  chunkObjects.reset();
  chunks = {};
  IsDirt = false;
}

void VoxelObject::SetMasterId(int id) {
  masterId = id;
  Manager().Register(*this);
}

void VoxelObject::AddCell(Int3 localCell, Vec2 uv, uint8_t type) {
  using namespace ChunkUtil;
  Chunk* chunk = chunks.Find(GetChunkCell(localCell));
  if (chunk == nullptr) chunk = &AddChunk(GetChunkCell(localCell));
  const Int3 local = GetLocalCell(localCell);
  // The row index picks a row along x and the mask picks the voxel in it: local.x = 3 gives 1 <<
  // 3, the mask 8.
  chunk->Edit({uint8_t(RowOf(local.y, local.z)), RowBits(1 << local.x)}, {type, uv});
}

Chunk& VoxelObject::AddChunkFromBake(BakedChunk& baked) {
  Chunk& chunk = chunks.Add(baked.Data().Cell, true);
  chunkObjects->AddChunkFromBake(chunk, baked.Object());
  return chunk;
}

Chunk& VoxelObject::AddChunk(Int3 cell) {
  Chunk& chunk = chunks.Add(cell);
  chunkObjects->AddChunkVisual(chunk);
  return chunk;
}

void VoxelObject::RemoveChunk(Int3 cell) {
  const Chunk* chunk = chunks.Find(cell);
  if (chunk == nullptr) return;
  // Must come first, as it looks the entry up by the chunk that the next line gives up.
  chunkObjects->Remove(*chunk);
  chunks.Remove(cell);
}

void VoxelObject::BuildMeshes(bool everyCollider, bool readyToFall) {
  ChunkObjects::Rebuilding rebuilding = MeshesToBuild(everyCollider);
  rebuilding.readyToFall = readyToFall;
  ChunkObjects::Rebuild(std::span(&rebuilding, 1));
}

// The body must be built and registered, because neither chunkObjects nor the master's entry is
// checked for null.
ChunkObjects::Rebuilding VoxelObject::MeshesToBuild(bool everyCollider) {
  // A piece that has just broken off is dynamic but still waits, so this is false and its chunks
  // keep the colliders they came with. Once fallsNextFrame is cleared it turns true, and
  // `everyCollider` then picks each chunk that isn't convex yet.
  const bool convex = isDynamic && !fallsNextFrame;
  return {chunkObjects.get(), chunks.Where([&](const Chunk& chunk) {
            return chunkObjects->IsStale(chunk) || (everyCollider && chunkObjects->IsConvex(chunk) != convex);
          }),
          Manager().GetMasterInfo(masterId)->Colors(), convex};
}

void VoxelObject::ReadyToFall() {
  // Takes from an allowance that all bodies share. With 20 unready chunks and 8 left in the frame,
  // 8 are done now and the other 12 wait for later updates.
  const size_t allowed = Manager().TakeReadying(chunkObjects->UnreadyCount());
  if (allowed == 0) return;
  std::vector<Chunk*> unready =
      chunks.Where([&](const Chunk& chunk) { return chunkObjects->IsUnready(chunk); });
  // The minimum keeps resize from lengthening the list, which would fill it with null pointers.
  unready.resize(std::min(unready.size(), allowed));
  chunkObjects->ReadyToFall(unready);
}

// Finds the object's rigid body or adds one, and remembers it, so callers needn't care whether the
// object came with one.
RigidBody& VoxelObject::Body() {
  if (!rb) rb = Object().Find<RigidBody>();
  if (!rb) rb = Object().Add<RigidBody>();
  return *rb;
}

VoxelObjectManager& VoxelObject::Manager() {
  if (!voxelObjectManager) voxelObjectManager = ServiceContainer::Scene().Factory<VoxelObjectManager>(true);
  return *voxelObjectManager;
}

}  // namespace VOX
