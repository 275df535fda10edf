#pragma once

#include "framework/game/game_manager.h"
#include "gameplay/buffs/buff_interfaces.h"
#include "ui/buffs/buff_unlocked_ui.h"
#include "ui/buffs/upgrade_effect_window.h"
#include "ui/common/button_abstract.h"
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {

/// Sells the next step of the buff ladder: for gold, or for an advertisement when the gold is short. Needs an
/// AlphaGroup on its object and a StarProgress among its children.
///
/// The shipped screen has none, because the game doesn't compose the buff service.
class BuffUpgradeButton final : public ButtonAbstract {
 public:
  struct Parts {
    Ref<Image> icon;
    Ref<Label> titleTxt;
    Ref<Label> upgradeCostTxt;
    Ref<SceneObject> ads;          ///< Shown while the gold is short.
    Ref<SceneObject> maxState;     ///< Shown at the top of the ladder.
    Ref<SceneObject> levelupable;  ///< Shown while the next step unlocks a buff.
  };

  explicit BuffUpgradeButton(Parts parts) : parts(parts) {}

  /// Takes the step without charging for it.
  void UpgradeBuff();

 private:
  void OnFirstFrame() override;
  void OnClick() override;

  void UpdateVisual() const;
  Routine UpgradeEffect_IE(std::shared_ptr<const BuffSO> oldBuff) const;

  Parts parts;
  std::shared_ptr<const BuffSO> buffSO;

  Ref<StarProgress> starProgress;
  Ref<AlphaGroup> canvasGroup;
  Ref<IBuffUpgradeable> buffUpgradeable;
  Ref<GameManager> gameManager;
  Ref<IBuffUnlockedUI> buffUnlockedUI;
  Ref<UpgradeEffectWindow> upgradeEffectWindow;
};

}  // namespace Brokkel::Runtime::UI
