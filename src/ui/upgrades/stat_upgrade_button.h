#pragma once

#include "core/interfaces/supply.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/game/game_manager.h"
#include "ui/common/button_abstract.h"
#include "ui/common/star_progress.h"

namespace Brokkel::Runtime::UI {

/// Sells the next level of one gun stat: for gold, or for an advertisement when the gold is short. Needs a
/// StarProgress among its children.
class StatUpgradeButton final : public ButtonAbstract {
 public:
  enum class UpgradeType { coin, reward_ads };

  struct Parts {
    Ref<Image> icon;
    Ref<Label> titleTxt;
    Ref<Label> upgradeCostTxt;
    Ref<SceneObject> ads;       ///< Shown while the gold is short.
    Ref<SceneObject> maxState;  ///< Shown while this rank has no more to sell.
  };

  StatUpgradeButton(Parts parts, StatType statType) : parts(parts), statType(statType) {}

  /// Whether a click would spend gold.
  bool IsAffordable() const { return !isMaxLevel && gameManager->PlayerGold() >= cost; }

  void Refresh();

 private:
  void OnFirstFrame() override;
  void OnClick() override;

  std::string GetTitle(float uiStat) const;

  static void UpgradeGunByAds(StatType stat);
  static void FirebaseLogEvent(StatType stat, UpgradeType type);

  Parts parts;
  StatType statType;
  int cost = 0;  ///< Of the next level, or 0 if there is none.
  bool isMaxLevel = false;

  Ref<StarProgress> starProgress;
  Ref<GameManager> gameManager;
};

}  // namespace Brokkel::Runtime::UI
