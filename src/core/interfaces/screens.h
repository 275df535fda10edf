#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"

// What the rest of the game asks of the screens.
namespace Brokkel::Core::Interfaces {

class IBulletStatUI {
 public:
  virtual ~IBulletStatUI() = default;

  virtual void ResetStats(int max, int current) = 0;
  virtual void UpdateBullet(int currentBullet) = 0;
};

class IReloadBulletUI {
 public:
  virtual ~IReloadBulletUI() = default;

  /// Counts down the `time` seconds that are left of a reload of `maxTime`.
  virtual void Show(float maxTime, float time) = 0;
  virtual void Hide() = 0;
};

class IGoldPopup {
 public:
  virtual ~IGoldPopup() = default;

  /// `screenPos` is in pixels.
  virtual void Show(int amount, Vec2 screenPos) = 0;
};

class IEndgameWindow {
 public:
  virtual ~IEndgameWindow() = default;

  virtual void Show() = 0;
};

class IGunUnlockedUI {
 public:
  virtual ~IGunUnlockedUI() = default;

  /// Presents the guns of a rank that has just been reached.
  virtual void SetupFor(int rank) = 0;
};

}  // namespace Brokkel::Core::Interfaces
