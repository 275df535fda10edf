/*
 * Puts together the canvas of a level: the prepare and playing screens, the windows over them, and
 * the GameUI that works with their parts. Each Add function returns what later steps need, so the
 * screens come first, then the component that joins them, and last the bindings that offer some of
 * them as services.
 */
#include "app/screens/game_screen.h"

#include "app/boot.h"
#include "app/screens/debug_screen.h"
#include "app/screens/home_screen.h"
#include "app/screens/level_end_effects.h"
#include "app/screens/new_guns_screen.h"
#include "app/screens/playing_screen.h"
#include "app/screens/prepare_screen.h"
#include "app/screens/rating_screen.h"
#include "app/screens/reward_screen.h"
#include "app/screens/settings_screen.h"
#include "app/screens/tutorial_screen.h"
#include "app/screens/window.h"
#include "engine/base/shared.h"
#include "framework/services/service_binding.h"
#include "ui/common/scale_screen_controller.h"
#include "ui/level/game_ui.h"
#include "ui/settings/setting_button.h"

namespace Brokkel::App {

using namespace Runtime::UI;

void BuildGameScreen(SceneObject& scene) {
  SceneObject& canvas = scene.AddChild("GameUI");
  MakeCanvas(canvas);
  canvas.Add<ScaleScreenController>();

  // From the back to the front.
  SceneObject& screens = AddWidget(canvas, "Screens");
  // Groups what belongs to the level's own display, apart from the windows and the tutorial. The
  // debug panel gets this group to hide, so a widget added elsewhere stays visible.
  AlphaGroup& display = AddGroup(screens, "Display");
  const PrepareScreen prepare = AddPrepareScreen(display.Object());
  const PlayingScreen playing = AddPlayingScreen(display.Object());
  Label& levelTxt =
      AddLabel(display.Object(), At(Anchor::kTop, {0, -90}, {320, 120}), "", Theme::kTitle.Sized(96));
  GiftBoxExplosionFX& goldPopup = AddGoldPopup(display.Object());
  // Takes both screens, so it must follow them.
  AddTutorial(screens, prepare, playing);
  SceneObject& confetti = AddVictory(screens);
  ConfirmRestartLevelUI& homeWindow = AddHomeWindow(screens);
  GunUnlockedWindow& newGunsWindow = AddNewGunsWindow(screens);
  EndGameWindow& rewardWindow = AddRewardWindow(screens);
  // The button belongs to the prepare screen, but its window is added here, among the other
  // windows, to lie in front of the display.
  prepare.settingsButton.Add<SettingButton>(AddSettingsWindow(screens));
  RatePopupController& ratePopup = AddRatingWindows(screens);
  // Added to the canvas itself, outside the group that it hides, so that the panel can still be
  // used to bring the display back.
  if (Shared<Options>().debugPanel) AddDebugPanel(canvas, {display});

  // The popup and the gun's flight are handed over as templates because they look up the current
  // rocket launcher while they are built. The rocket launcher's button must already carry an
  // AlphaGroup.
  canvas.Add<GameUI>(GameUI::Parts{.integrityTxt = playing.integrityTxt,
                                   .healthBarFill = playing.healthBarFill,
                                   .healthBarIcon = playing.healthBarIcon,
                                   .levelTxt = levelTxt,
                                   .reloadBtn = playing.homeButton,
                                   .prepareUI = prepare.root,
                                   .playingUI = playing.root,
                                   .endLevelFX = confetti,
                                   .stateNodePref = StageNodeTemplate(),
                                   .stateNodeHolder = prepare.stageRow,
                                   .newGunUnlockPopup = RocketLauncherPopupTemplate(),
                                   .rlGun = playing.rocketLauncherButton.Get<AlphaGroup>(),
                                   .gunBtnFX = GunFlightTemplate()});
  // The feedback is dereferenced here, so AddRatingWindows must have set it on the popup by now.
  canvas.Add<ServiceBinding>(std::vector{Bind(playing.bulletBar), Bind(playing.reloadRing), Bind(goldPopup),
                                         Bind(homeWindow), Bind(newGunsWindow), Bind(rewardWindow),
                                         Bind(ratePopup), Bind(*ratePopup.GetRateFeedback())});
}

}  // namespace Brokkel::App
