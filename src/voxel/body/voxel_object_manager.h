#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/event.h"
#include "voxel/model/color_source.h"

namespace VOX {

class VoxelObject;

/// What a building and the pieces that broke off it have in common.
struct VoxelObjectMasterInfo {
  /// Throws std::invalid_argument if the first body has no texture.
  explicit VoxelObjectMasterInfo(std::vector<Ref<VoxelObject>> components);

  ColorSource Colors() const { return {TextureSource, textureSize}; }

  bool isMain = false;                       ///< It is the building that the level is about.
  std::vector<Ref<VoxelObject>> Components;  ///< Its bodies, oldest first.
  int TotalStartSize = 0;                    ///< Voxels.
  int CurrentSize = 0;
  std::vector<Color32> TextureSource;
  Int2 textureSize{0};
};

/// The scene's voxel bodies by master, and how much of the main one has been destroyed.
class VoxelObjectManager {
 public:
  /// The destroyed share of the main building, from 0 to 1, after every report about it.
  Event<float> OnUpdatePercentDestroy;

  void Register(VoxelObject& voxelObject);
  /// There is nothing to do: emptied and destroyed bodies are dropped at their master's next report.
  void Unregister(VoxelObject&) {}

  /// Makes one master the main one, and no other.
  void SetMainInfo(int masterId);

  /// Null if there is no such master.
  const VoxelObjectMasterInfo* GetMasterInfo(int masterId) const;

  /// Takes note that voxels of a registered master are gone, and destroys its bodies that have no chunk left.
  void OnVoxelObjectDestruction(int masterId, int voxelDestroyCount);

  /// Deactivates the main building and its pieces.
  void DisableMainObj();

  /// How many of `wanted` chunks a standing body may give, in this frame, the convex colliders they will need
  /// if they fall: a few a frame for all the bodies together, so that many bodies don't make one frame dear.
  size_t TakeReadying(size_t wanted);

 private:
  int TotalMainSize();
  void WakeEveryBody();

  std::map<int, VoxelObjectMasterInfo> voxelMasterInfoMap;
  uint64_t readyingFrame = UINT64_MAX;
  size_t readyingLeft = 0;  ///< In `readyingFrame`.
  int accumulateDestroy = 0;
  int totalVoxel = 0;
  bool totalVoxelDirty = false;
};

}  // namespace VOX
