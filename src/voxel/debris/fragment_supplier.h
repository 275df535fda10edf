#pragma once

#include <vector>

#include "core/implements.h"
#include "core/interfaces/destruction.h"
#include "framework/pools/pool_base.h"
#include "voxel/debris/voxel_fragment.h"

namespace Brokkel::Runtime {

/// Lends out debris bodies from a pool, and takes each back when its time is up.
class FragmentSupplier final : public Component, public IFragmentSupplier {
 public:
  using Interfaces = Implements<IFragmentSupplier>;

  struct Settings {
    Template fragmentPref;  ///< Has a VoxelFragment on its root.
    int prewarm = 1000;     ///< Bodies made up front.
  };

  explicit FragmentSupplier(Settings settings) : settings(std::move(settings)) {}

  VOX::VoxelFragment& GetFragment() override;

 private:
  void OnCreate() override { fragmentPool.Prewarm(settings.fragmentPref, Object(), settings.prewarm); }
  void OnUpdate() override;

  Settings settings;
  Pavok::PoolBase<VOX::VoxelFragment> fragmentPool;
  std::vector<Ref<VOX::VoxelFragment>> activeFragments;
};

}  // namespace Brokkel::Runtime
