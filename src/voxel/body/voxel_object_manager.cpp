/*
 * Groups bodies by master id and keeps each master's voxel counts and a copy of its colours. The
 * first body registered under an id creates the master, and later ones join its list. Reports of
 * destroyed voxels lower the count, raise the progress event for the main master, clear out empty
 * bodies and wake the rest. Apart from that, it hands out a per-frame allowance of chunks to be
 * readied for falling.
 */
#include "voxel/body/voxel_object_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/timing/time.h"
#include "voxel/body/voxel_object.h"

namespace VOX {
namespace {

constexpr size_t kReadiedAFrame = 8;  ///< Chunks, for all the bodies.

// The test also acts: a body without chunks is destroyed as it is dropped from the list, and
// references to bodies already gone are dropped too. The survivors keep their order, oldest first.
void DestroyEmptyBodies(std::vector<Ref<VoxelObject>>& bodies) {
  std::erase_if(bodies, [](const Ref<VoxelObject>& body) {
    if (!body) return true;
    if (body->Chunks().IsEmpty()) body->Object().Destroy();
    return body->Chunks().IsEmpty();
  });
}

}  // namespace

VoxelObjectMasterInfo::VoxelObjectMasterInfo(std::vector<Ref<VoxelObject>> components)
    : Components(std::move(components)) {
  // Only the bodies present at creation count. If a building of 1000 voxels later loses a piece of
  // 200, the piece joins Components and the total stays 1000, so no voxel is counted twice.
  for (const Ref<VoxelObject>& body : Components) TotalStartSize += body->VoxelStartSize();
  CurrentSize = TotalStartSize;

  const VoxelObject& first = *Components.at(0);
  const Texture* texture = first.GetTexture();
  if (texture == nullptr) throw std::invalid_argument(first.Object().Name() + " has no colour texture");
  // The pixels are copied, so the master's colours don't depend on the first body, which may be
  // destroyed long before the last piece.
  TextureSource.assign(texture->Pixels().begin(), texture->Pixels().end());
  textureSize = texture->Size();
}

// The body's master id, start size and material must be set by now, since a new master reads all
// three. The map doesn't move its entries, so pointers from GetMasterInfo stay valid as masters
// are added.
void VoxelObjectManager::Register(VoxelObject& voxelObject) {
  if (const auto master = voxelMasterInfoMap.find(voxelObject.MasterId());
      master != voxelMasterInfoMap.end()) {
    master->second.Components.emplace_back(voxelObject);
    return;
  }
  voxelMasterInfoMap.emplace(voxelObject.MasterId(), VoxelObjectMasterInfo({Ref<VoxelObject>(voxelObject)}));
  totalVoxelDirty = true;
}

void VoxelObjectManager::SetMainInfo(int masterId) {
  for (auto& [id, master] : voxelMasterInfoMap) master.isMain = id == masterId;
}

const VoxelObjectMasterInfo* VoxelObjectManager::GetMasterInfo(int masterId) const {
  const auto master = voxelMasterInfoMap.find(masterId);
  return master != voxelMasterInfoMap.end() ? &master->second : nullptr;
}

// The master must be registered, or at() throws.
void VoxelObjectManager::OnVoxelObjectDestruction(int masterId, int voxelDestroyCount) {
  VoxelObjectMasterInfo& master = voxelMasterInfoMap.at(masterId);
  master.CurrentSize -= voxelDestroyCount;
  if (master.isMain) {
    accumulateDestroy += voxelDestroyCount;
    if (const int total = TotalMainSize(); total > 0) {
      // With 250 of 1000 voxels gone this raises 0.25. Both counts are cast first, because
      // dividing the integers would give 0. A total of 0 raises nothing.
      OnUpdatePercentDestroy.Raise(float(accumulateDestroy) / float(total));
    }
  }
  // Only this master's list is cleaned. Other lists may still hold references to destroyed bodies,
  // which is why the loops over Components test each one.
  DestroyEmptyBodies(master.Components);
  // Any of them may have been resting on the voxels that went.
  WakeEveryBody();
}

void VoxelObjectManager::DisableMainObj() {
  for (const auto& [id, master] : voxelMasterInfoMap) {
    if (!master.isMain) continue;
    for (const Ref<VoxelObject>& body : master.Components) {
      if (body) body->Object().SetActive(false);
    }
  }
}

// The sum is kept until another master is registered; damage doesn't change it, since it adds up
// start sizes.
int VoxelObjectManager::TotalMainSize() {
  if (std::exchange(totalVoxelDirty, false)) {
    totalVoxel = 0;
    for (const auto& [id, master] : voxelMasterInfoMap)
      totalVoxel += master.isMain ? master.TotalStartSize : 0;
  }
  return totalVoxel;
}

// Covers every master, because a piece of one building can lie on another.
void VoxelObjectManager::WakeEveryBody() {
  for (const auto& [id, master] : voxelMasterInfoMap) {
    for (const Ref<VoxelObject>& body : master.Components) {
      if (body) body->WakeUpRigidbody();
    }
  }
}

size_t VoxelObjectManager::TakeReadying(size_t wanted) {
  // The first call in a frame refills the allowance, and what an earlier frame left over is lost.
  // If bodies then ask for 5, 6 and 2 chunks, they get 5, 3 and 0.
  if (std::exchange(readyingFrame, Time::Frame()) != Time::Frame()) readyingLeft = kReadiedAFrame;
  const size_t taken = std::min(wanted, readyingLeft);
  readyingLeft -= taken;
  return taken;
}

}  // namespace VOX
