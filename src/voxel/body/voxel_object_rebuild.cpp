/*
 * Turns a frame's damage into new components, detached pieces, meshes and colliders, and lets
 * bodies fall. OnUpdate runs the whole chain once, however many hits set IsDirt. A piece that
 * loses the ground is created kinematic in one frame, and DropPieces gives it convex colliders and
 * frees it in a later one. Once bodies move, OnImpact turns their hard landings into explosions,
 * which can bring new damage.
 */
#include <algorithm>
#include <utility>

#include "core/game_config.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/jobs/jobs.h"
#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"
#include "voxel/body/voxel_object.h"
#include "voxel/body/voxel_object_manager.h"
#include "voxel/structure/find_connected_components_job.h"
#include "voxel/structure/grouping.h"
#include "voxel/structure/piece.h"

// What damage does to a body, and what the body does to whatever it falls on.
namespace VOX {
namespace {

constexpr float kFloodFillMicroseconds = 4;  ///< For a chunk.
/// How far a hit's search for a cut may look before a search of the whole body takes over.
constexpr size_t kMostComponentsNearAHit = 512;
constexpr float kPieceMassPerVoxel = 0.2f;

constexpr float kSlowestImpact = 2;  ///< Units a second.
// A detached piece reaches this at 2500 voxels, as each weighs 0.2.
constexpr float kHeavyMass = 500;
constexpr int kSmallestHole = 3;  ///< A radius in voxels.
constexpr int kLargestHole = 11;
constexpr float kImpactVolume = 0.75f;

}  // namespace

// Due pieces drop before damage is handled, so a damaged piece is rebuilt for the state it is now
// in. IsDirt is cleared before the work, so damage reported meanwhile is kept for the next update.
// Chunks are readied for a fall only in an update without damage.
void VoxelObject::OnUpdate() {
  if (fallsNextFrame) DropPieces();
  if (std::exchange(IsDirt, false)) {
    if (chunkObjects) UpdateDirtyChunk();
  } else if (chunkObjects && !isDynamic && chunkObjects->UnreadyCount() > 0) {
    ReadyToFall();
  }
}

// Each step relies on the one before: emptied chunks go first, then the changed ones get new
// components, which the ground check and the search for loose parts read. The chunks' record of
// changes is forgotten last, because the steps before it use it to find what was damaged.
void VoxelObject::UpdateDirtyChunk() {
  CheckAndRemoveEmptyChunk();
  BuildChunkConnectedComponents(true);

  const bool lostGround = !isDynamic && !IsGrounded();
  if (lostGround) UpdateDynamicState(true);
  CheckForDetachComponent();

  // A body that has just lost the ground renews its colliders in undamaged chunks as well, since
  // they must all be convex before StartFalling lets it move.
  BuildMeshes(lostGround);
  if (lostGround && !chunks.IsEmpty()) StartFalling();
  for (const auto& chunk : chunks.All()) {
    if (chunk->IsDirty()) chunk->ForgetChanges();
  }
}

// Only chunks with changed voxels are examined. Where has gathered them into a list before the
// first is removed, so the removals don't disturb the search.
void VoxelObject::CheckAndRemoveEmptyChunk() {
  const auto isEmptied = [](const Chunk& chunk) {
    return chunk.NeedsComponents() && CheckEmptyJob{chunk.VoxelData}.Execute();
  };
  for (const Chunk* chunk : chunks.Where(isEmptied)) RemoveChunk(chunk->Cell);
}

bool VoxelObject::BuildChunkConnectedComponents(bool dirtyOnly) {
  const auto wanted = chunks.Where([&](const Chunk& chunk) { return !dirtyOnly || chunk.NeedsComponents(); });
  Jobs::ParallelFor(wanted.size(), kFloodFillMicroseconds, [&](size_t i) {
    // Each worker writes only to its own chunk, so no locking is needed.
    wanted[i]->ChunkComponents = FindConnectedComponentsJob{*wanted[i]}.Execute();
  });
  return std::ranges::any_of(wanted, [](const Chunk* chunk) {
    return std::ranges::any_of(chunk->ChunkComponents, &ChunkComponent::IsWelded);
  });
}

bool VoxelObject::IsGrounded() {
  return CheckIfIsWeldedJob{chunks}.Execute();
}

void VoxelObject::CheckForDetachComponent() {
  // The cheap way out: if the body was one group before and the surroundings of the damaged chunks
  // still hang together, nothing can have come loose. A failed local search doesn't prove a cut,
  // as it may just have reached its limit, so the full search decides.
  if (heldTogether && HoldsTogether(chunks.Where([](const Chunk& chunk) { return chunk.IsDirty(); }),
                                    kMostComponentsNearAHit))
    return;
  const std::vector<ComponentGroup> groups = FindMasterConnectedComponentJob{chunks}.Execute();
  // Set ahead of the result, because once the other groups are detached just one is left. A failed
  // Detach takes it back, so that the next check searches the whole body again.
  heldTogether = true;
  if (groups.size() <= 1) return;

  std::vector<VoxelObject*> pieces;
  // The first group stays as this body. Three groups, for example, make two pieces.
  for (const ComponentGroup& group : std::span(groups).subspan(1)) {
    VoxelObject* piece = Detach(group);
    if (piece == nullptr) {
      Log::Error("WTF");
      heldTogether = false;
      break;
    }
    pieces.push_back(piece);
  }

  // The meshes and colliders that the pieces lack, all at once: a collapse breaks off several in one frame.
  // The chunks that went whole lack none.
  std::vector<ChunkObjects::Rebuilding> rebuilds;
  rebuilds.reserve(pieces.size());
  for (VoxelObject* piece : pieces) rebuilds.push_back(piece->MeshesToBuild(false));
  ChunkObjects::Rebuild(rebuilds);
  for (VoxelObject* piece : pieces) piece->FinishPiece();

  // The pieces have taken voxels out of this body since its chunks were last checked.
  CheckAndRemoveEmptyChunk();
}

// The new body starts kinematic either way. A grounded piece stays so and stands, while a loose
// one waits for DropPieces.
VoxelObject* VoxelObject::Detach(const ComponentGroup& group) {
  std::optional<Piece> piece = TakePiece(group, chunks);
  if (!piece) return nullptr;
  if (piece->voxelCount == 0) Log::Info("WTF");

  VoxelObject& part = SceneObject::Create(Object().Name() + "_Part").Add<VoxelObject>();
  // Goes before PlacePiece, which hands the material to the piece's chunk objects.
  part.SetMaterial(parts.material);
  part.Body().SetMass(float(piece->voxelCount) * kPieceMassPerVoxel);
  part.Body().SetKinematic(true);
  part.heldTogether = true;
  part.fallsNextFrame = !group.isGrounded;
  part.brokeOffIn = Time::Frame();
  part.PlacePiece(std::move(*piece), Object(), masterId, !group.isGrounded, chunkObjects.get());
  return &part;
}

void VoxelObject::StartFalling() {
  // Air counts too: a building that topples is meant to be far heavier than any piece.
  Body().SetMass(1 + float(chunks.Count() * ChunkConfig::ChunkCubeSize));
  Body().SetKinematic(false);
}

// The first waiting piece to update does this for all pieces of its master that are due, and
// clearing their flags keeps the others from repeating it.
void VoxelObject::DropPieces() {
  std::vector<VoxelObject*> due;
  for (const Ref<VoxelObject>& body : Manager().GetMasterInfo(masterId)->Components) {
    // A piece that broke off in frame 10 is passed over for the rest of that frame and falls in
    // frame 11 at the earliest.
    if (body && body->fallsNextFrame && body->brokeOffIn < Time::Frame()) due.push_back(body.Get());
  }
  std::vector<ChunkObjects::Rebuilding> rebuilds;
  rebuilds.reserve(due.size());
  for (VoxelObject* piece : due) {
    // Must be cleared before MeshesToBuild, which would otherwise still ask for colliders that
    // aren't convex.
    piece->fallsNextFrame = false;
    rebuilds.push_back(piece->MeshesToBuild(true));
  }
  ChunkObjects::Rebuild(rebuilds);
  // Only now are the convex colliders in place that a moving body needs.
  for (VoxelObject* piece : due) piece->Body().SetKinematic(false);
}

void VoxelObject::OnImpact(const Contact& contact) {
  // Only a hit on something without a body, or on a kinematic one such as a standing piece, does
  // damage. Two bodies that are both moving don't break each other.
  if (contact.otherBody && !contact.otherBody->IsKinematic()) return;
  if (glm::length(contact.relativeVelocity) < kSlowestImpact || contact.points.empty()) return;

  const bool isHeavy = Body().Mass() >= kHeavyMass;
  for (const Vec3 point : contact.points) {
    // Drawn anew for each contact point, so one heavy landing leaves holes of different sizes. A
    // light body always makes the smallest.
    const int radius = isHeavy ? Random::Range(kSmallestHole, kLargestHole + 1) : kSmallestHole;
    explodable->DoExplosion(point, radius, radius == kSmallestHole ? 0.0f : 1.0f);
  }
  // Once for the whole contact, however many points it has.
  if (isHeavy) soundHandler->PlaySFX(GameConfig::VoxelImpactSFX, kImpactVolume);
}

}  // namespace VOX
