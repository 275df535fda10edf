#pragma once

#include "core/interfaces/feedback.h"
#include "core/interfaces/level.h"
#include "core/interfaces/screens.h"
#include "core/interfaces/supply.h"
#include "engine/graphics/camera.h"
#include "engine/scene/template.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "framework/game/game_manager.h"
#include "ui/level/confirm_restart_level_ui.h"

namespace Brokkel::Runtime::UI {

/// Runs the game screen, on its canvas: shows the level and what is left of its building, decides when the
/// level is won, and leads from there to the next one.
///
/// The object's first child must stay active. The new gun is presented there.
class GameUI final : public Component {
 public:
  struct Parts {
    Ref<Label> integrityTxt;
    Ref<Image> healthBarFill;
    Ref<Image> healthBarIcon;
    Ref<Label> levelTxt;
    Ref<Button> reloadBtn;  ///< The home button.
    Ref<SceneObject> prepareUI;
    Ref<SceneObject> playingUI;
    Ref<SceneObject> endLevelFX;
    Template stateNodePref;  ///< Its root has a StateNode.
    Ref<SceneObject> stateNodeHolder;
    Template newGunUnlockPopup;  ///< Closes by deactivating its root.
    Ref<AlphaGroup> rlGun;       ///< The rocket launcher's button.
    Template gunBtnFX;           ///< Its root has a GunBtnFX.
  };

  explicit GameUI(Parts parts) : parts(std::move(parts)) {}

  /// The screen that a widget is on. Throws if it is on none.
  static GameUI& Above(const SceneObject& widget);

  /// Converts between the widgets' world positions and screen points.
  Camera& GetCamera() const;

  /// Whether the end of this level asks for a rating.
  bool IsShowRate() const;

 private:
  void OnCreate() override;

  void StateNodeHandle(int levelAssetId) const;
  void OnGameStateChange(GameState gameState);
  void OnUpdatePercentDestroy(float percent);
  void ReloadBtnClick() const;

  Routine EndLevelFX_IE() const;
  Routine DelayShowEndGameUI_IE() const;
  Routine PresentNewGun_IE() const;
  Routine ShowInter_IE() const;

  Parts parts;

  Ref<ISoundHandler> soundHandler;
  Ref<IMusicHandler> musicHandler;
  Ref<ILevelSupplier> levelSupplier;
  Ref<GameManager> gameManager;
  Ref<IEndgameWindow> endgameWindow;
  Ref<IGameStateController> gameStateController;
  Ref<ConfirmRestartLevelUI> confirmRestartLevelUI;
};

}  // namespace Brokkel::Runtime::UI
