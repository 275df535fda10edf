#pragma once

#include "engine/widgets/alpha_group.h"
#include "engine/widgets/screen_particles.h"
#include "ui/reward/gold_stat_bar.h"

namespace Brokkel::Runtime::UI {

/// Opens the pre-level screen: flies the last level's reward, if there is one, into the counter, and only
/// then shows the buttons. It deactivates itself when it is done.
class GetCoinFX final : public Component {
 public:
  struct Parts {
    Ref<AlphaGroup> hideableGroup;  ///< Not under this object.
    Ref<ScreenParticles> fx;        ///< Starts inactive.
    Ref<GoldStatBar> goldStatBar;
  };

  explicit GetCoinFX(Parts parts) : parts(parts) {}

 private:
  void OnFirstFrame() override { Start(Open_IE()); }

  Routine Open_IE();
  Routine FlyCoins_IE();

  Parts parts;
};

}  // namespace Brokkel::Runtime::UI
