/*
 * Lent fragments start at rest with a new lifetime, age by the frame's time here, and go back to
 * the pool once they have outlived it.
 */
#include "voxel/debris/fragment_supplier.h"

#include "engine/timing/time.h"

namespace Brokkel::Runtime {

VOX::VoxelFragment& FragmentSupplier::GetFragment() {
  VOX::VoxelFragment& fragment = fragmentPool.Get(settings.fragmentPref, Object());
  fragment.Body().SetVelocity(Vec3(0));
  fragment.Body().SetAngularVelocity(Vec3(0));
  fragment.Object().SetRotation(kNoRotation);
  fragment.ResetActiveCounter();
  return *activeFragments.emplace_back(fragment);
}

void FragmentSupplier::OnUpdate() {
  // Backwards, so that an erase moves only entries that have already been looked at.
  for (size_t i = activeFragments.size(); i-- > 0;) {
    VOX::VoxelFragment& fragment = *activeFragments[i];
    fragment.activeCounter += Time::Delta();
    if (fragment.activeCounter <= fragment.LifeTime()) continue;
    fragmentPool.Return(fragment);
    activeFragments.erase(activeFragments.begin() + i);
  }
}

}  // namespace Brokkel::Runtime
