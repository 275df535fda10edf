#pragma once

#include <memory>

#include "gameplay/buffs/buff_so.h"

namespace Brokkel::Runtime::UI {

/// Presents a buff that has just been unlocked. A scene with a BuffUpgradeButton must bring one.
class IBuffUnlockedUI {
 public:
  virtual ~IBuffUnlockedUI() = default;

  virtual void ShowWith(std::shared_ptr<const BuffSO> buffSO) = 0;
};

}  // namespace Brokkel::Runtime::UI
