#pragma once

#include "core/implements.h"
#include "core/interfaces/feedback.h"
#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "framework/game/game_manager.h"
#include "ui/reward/level_reward.h"

namespace Brokkel::Runtime::UI {

/// Offers a level's reward as it is, or for an advertisement times the number under a swinging arrow. It pays
/// once, and then loads the next level. Its object starts inactive, under a GameUI.
class EndGameWindow final : public Component, public IEndgameWindow {
 public:
  using Interfaces = Implements<IEndgameWindow>;

  struct Parts {
    Ref<Label> rewardTxt;
    Ref<Button> nextLevelBtn;
    Ref<Button> rewardBtn;
    Ref<Label> rewardMultiTxt;
    Ref<SceneObject> arrow;  ///< Swings between its local x and the mirror image of that.
    /// Each one's local x says how far to either side its multiplier reaches. Beyond them it is 2.
    Ref<SceneObject> x5bound;
    Ref<SceneObject> x4bound;
    Ref<SceneObject> x3bound;
    Ref<SceneObject> mrecPos;  ///< The centre of the medium rectangle.
  };

  explicit EndGameWindow(Parts parts) : parts(parts) {}

  void Show() override { Object().SetActive(true); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  int MultiplierUnderArrow() const;
  void UpdateMulti(int multi);
  int MultipliedReward() const;

  void NextLevelBtnClick();
  void RewardBtnClick();
  void OnRewardSuccess();
  void PayAndMoveOn(int gold, GetCoinType type);

  Parts parts;
  int reward = 0;
  int multiReward = 1;
  bool isPaid = false;

  Ref<GameManager> gameManager;
  Ref<ILevelSupplier> levelSupplier;
  Ref<ISoundHandler> soundHandler;
};

}  // namespace Brokkel::Runtime::UI
