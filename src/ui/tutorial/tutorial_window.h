#pragma once

#include <string>
#include <vector>

#include "core/interfaces/level.h"
#include "core/interfaces/supply.h"
#include "engine/widgets/button.h"
#include "ui/reward/get_coin_fx.h"
#include "ui/tutorial/unmask_controller.h"
#include "ui/upgrades/stat_upgrade_button.h"

namespace Brokkel::Runtime::UI {

/// Teaches one lesson in each of the first three levels: looking and shooting, upgrading, and swapping guns.
/// A lesson is repeated, from its start, until its last step has once been reached.
class TutorialWindow final : public Component {
 public:
  struct Parts {
    // Its own. The hand and the hints start inactive, and are no ray targets.
    Ref<SceneObject> content;  ///< A child that holds the rest of these.
    Ref<SceneObject> hanTut;
    Ref<UnmaskController> unmaskController;
    Ref<AlphaGroup> prepareSceneDimed;  ///< Blocks everything but the upgrade buttons.
    Ref<SceneObject> zoomVisual;
    Ref<SceneObject> rotateHint;
    Ref<SceneObject> tapHoldTxt;
    Ref<SceneObject> swapHint;

    // What it points at and waits for.
    Ref<GetCoinFX> getCoinFX;
    std::vector<Ref<StatUpgradeButton>> upgradeBtns;
    Ref<Button> startGameBtn;  ///< The spotlight falls on its first child.
    Ref<SceneObject> rightControlBtn;
    Ref<Button> machineBtn;
  };

  struct Settings {
    Vec2 startGameSize{350, 150};  ///< Of the spotlight on the start button, in canvas units.
  };

  TutorialWindow(Parts parts, Settings settings) : parts(std::move(parts)), settings(settings) {}

  /// Where the save store marks a level's lesson as learnt.
  static std::string SaveKey(int level);

  /// An object's local yaw, from -180 to 180 degrees.
  static float GetRotateEuler(const SceneObject& transform);

 private:
  void OnFirstFrame() override;
  void OnUpdate() override;

  void TutorialHandle(int level);
  void TutorialLevel1() { Start(TutLevel1_IE()); }
  void TutorialLevel2() { Start(TutorialLevel2_IE()); }
  void TutorialLevel3() { Start(TutorialLevel3_IE()); }

  // In first_lesson.cpp
  Routine TutLevel1_IE();
  Routine Zoom_IE() const;
  Routine Swipe_IE() const;
  Routine Shoot_IE();

  // In later_lessons.cpp
  Routine TutorialLevel2_IE();
  Routine Upgrade_IE() const;
  Routine TutorialLevel3_IE();
  static Routine Level3CheckUpgrade_IE();

  void ShowTutHand(Vec3 pos, bool isLocal) const;
  void BlockScreen() const;
  /// Keeps the spotlight and the hand on `target` until it is cleared.
  void Spotlight(const SceneObject& target, Vec2 size);
  void ClearSpotlight();
  void ShowShootingHint();
  Routine WaitToHideTapHoldDes_IE() const;
  Routine WaitForState_IE(GameState state) const;

  Parts parts;
  Settings settings;
  double lastClickTime = 0;  ///< Game time of the latest press.
  Ref<const SceneObject> spotlit;
  Vec2 spotlightSize{0};
  Ref<IGameStateController> gameStateController;
};

}  // namespace Brokkel::Runtime::UI
