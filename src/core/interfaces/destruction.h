#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"

namespace VOX {
class VoxelFragment;
class VoxelObject;
}  // namespace VOX

namespace Brokkel::Core::Interfaces {

class IExplodable {
 public:
  virtual ~IExplodable() = default;

  /// Blows a round hole at a world point. `radius` is in voxels.
  virtual void DoExplosion(Vec3 position, int radius, float camShakeForce) = 0;
};

class ISliceable {
 public:
  virtual ~ISliceable() = default;

  /// Removes one row of a body's grid.
  virtual void SliceY(VOX::VoxelObject& voxelObject, int heightId) = 0;
};

class IFragmentSupplier {
 public:
  virtual ~IFragmentSupplier() = default;

  /// A debris body at rest, ready to be placed and pushed.
  virtual VOX::VoxelFragment& GetFragment() = 0;
};

}  // namespace Brokkel::Core::Interfaces
