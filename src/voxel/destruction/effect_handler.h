#pragma once

#include <vector>

#include "core/implements.h"
#include "core/interfaces/destruction.h"
#include "core/interfaces/level.h"
#include "engine/base/ref.h"

namespace VOX {
class VoxelFragmentParticleSystem;
class VoxelObjectManager;
struct RemovedVoxel;
struct ExplosionJob;
}  // namespace VOX

namespace Brokkel::Runtime {

/// The scene's one way to damage voxel bodies. It removes the voxels, throws the debris and reports the loss;
/// each body rebuilds itself in its next update. An explosion needs an ICameraShaker and a
/// VoxelFragmentParticleSystem in the scene's container.
class EffectHandler final : public IExplodable, public ISliceable {
 public:
  using Interfaces = Implements<IExplodable, ISliceable>;

  /// Damages the bodies that own the first 20 chunk colliders that it touches. The camera shakes in any case.
  void DoExplosion(Vec3 position, int radius, float camShakeForce) override;

  /// Without debris or a shake.
  void SliceY(VOX::VoxelObject& voxelObject, int heightId) override;

 private:
  void Explode(VOX::VoxelObject& body, Vec3 position, int radius);
  /// Throws some of what `blast` removed, pushed as it says, before the frame's debris flies.
  void ThrowDebris(const VOX::VoxelObject& body, const VOX::ExplosionJob& blast,
                   std::vector<VOX::RemovedVoxel> removed);
  VOX::VoxelObjectManager& Manager();

  Ref<VOX::VoxelObjectManager> voxelObjectManager;
  Ref<VOX::VoxelFragmentParticleSystem> voxelFragmentParticleSystem;
  Ref<ICameraShaker> cameraShaker;
};

}  // namespace Brokkel::Runtime
