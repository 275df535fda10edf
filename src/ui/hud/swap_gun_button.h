#pragma once

#include "core/interfaces/level.h"
#include "engine/widgets/image.h"
#include "ui/common/button_abstract.h"

namespace Brokkel::Runtime::UI {

/// Swaps to the other gun, at most once a second. For a screen that has no room for a button for each gun.
class SwapGunButton final : public ButtonAbstract {
 public:
  struct Parts {
    Ref<Image> fill;  ///< Fills during the cooldown, and is empty otherwise.
  };

  explicit SwapGunButton(Parts parts) : parts(parts) {}

 private:
  static constexpr float cooldownTime = 1;  ///< Seconds of game time.

  void OnFirstFrame() override;
  void OnClick() override;

  Parts parts;
  double lastSwapTime = -10;
  Ref<IGunSwapable> gunSwapable;
};

}  // namespace Brokkel::Runtime::UI
