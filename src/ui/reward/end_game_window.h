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

/// Offers a level's reward as it is, or for an advertisement times the number under a swinging arrow. A tap
/// on the advertisement's button stops the arrow, and the amount then shown is what the advertisement pays;
/// the arrow swings on if the advertisement is refused, fails, or closes before its reward. It pays once, and
/// then loads the next level.
/// Its object starts inactive, under a GameUI.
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
  void OnLateUpdate() override;
  void OnDestroy() override;

  /// Moves the arrow to the far side from where it is, and back again, for ever.
  void Swing();
  int MultiplierUnderArrow() const;
  void UpdateMulti(int multi);
  int MultipliedReward(int multi) const;

  void NextLevelBtnClick();
  void RewardBtnClick();
  /// Stops the arrow, and with it the multiplier, until ReleaseArrow.
  void HoldArrow();
  void ReleaseArrow();
  void OnRewardSuccess(int multi);
  void PayAndMoveOn(int gold, GetCoinType type);

  Parts parts;
  int reward = 0;
  int multiReward = 1;
  float swingReach = 0;  ///< How far to either side of the middle the arrow swings.
  bool isHeld = false;   ///< The arrow stands still while an advertisement is on its way.
  bool isPaid = false;

  Ref<GameManager> gameManager;
  Ref<ILevelSupplier> levelSupplier;
  Ref<ISoundHandler> soundHandler;
};

}  // namespace Brokkel::Runtime::UI
