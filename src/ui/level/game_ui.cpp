/*
 * Ties the game screen to the level's state and to the share of the building that is destroyed.
 * OnCreate fetches the services, subscribes to both and lays out the row of levels. Once the share
 * passes the winning limit, the state changes to End and a routine leads out of the level: early
 * levels are paid and reloaded from here, later ones go by way of a rating and an advertisement to
 * the endgame window. The routines take turns with popups by waiting for them to become inactive.
 */
#include "ui/level/game_ui.h"

#include <stdexcept>

#include <fmt/core.h>

#include "adskit/ad_manager.h"
#include "adskit/analytics/firebase_service.h"
#include "adskit/analytics/remote_config.h"
#include "core/game_config.h"
#include "engine/base/numbers.h"
#include "engine/storage/store.h"
#include "engine/widgets/canvas.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"
#include "gameplay/level/integrity.h"
#include "ui/common/until_inactive.h"
#include "ui/level/gun_btn_fx.h"
#include "ui/level/state_node.h"
#include "ui/rating/rate_popup_controller.h"
#include "ui/reward/level_reward.h"
#include "voxel/body/voxel_object_manager.h"

namespace Brokkel::Runtime::UI {
namespace {

using Pavok::GameUtilities::GetWait;

/// Its end presents the rocket launcher. It is also the last level that pays without the reward window.
constexpr int kNewGunLevel = 2;

/// A remote value, or its default where there is no configuration.
float RemoteNumber(float RemoteConfig::*value) {
  FirebaseService* service = FirebaseService::Instance();
  const auto config = service != nullptr ? service->GetRemoteConfig<RemoteConfig>() : nullptr;
  return config != nullptr ? (*config).*value : RemoteConfig().*value;
}

Routine AskForRating_IE() {
  const Ref<RatePopupController> popup = ServiceContainer::Scene().Get<RatePopupController>();
  const Ref<RateFeedback> feedback = ServiceContainer::Scene().Get<RateFeedback>();
  popup->TurnOn();
  // The popup opens the feedback panel before it closes.
  co_await UntilInactive(popup->Object());
  // If the player never opened the feedback panel, it is inactive and this wait ends at once.
  co_await UntilInactive(feedback->Object());
}

}  // namespace

GameUI& GameUI::Above(const SceneObject& widget) {
  auto* screen = widget.FindInParents<GameUI>();
  if (screen == nullptr) throw std::logic_error(widget.Name() + " is not on the game screen");
  return *screen;
}

Camera& GameUI::GetCamera() const {
  return Object().Get<Canvas>().WorldCamera();
}

bool GameUI::IsShowRate() const {
  // Either saved flag rules the question out, whatever the level.
  if (SaveStore().LoadBool(GameConfig::IS_RATED) || SaveStore().LoadBool(GameConfig::NEVER_RATE))
    return false;
  const auto level = float(levelSupplier->LevelId());
  const float first = RemoteNumber(&RemoteConfig::first_rate);
  // With first_rate 3 and rate_after 5, levels 3 and 8 ask and no others do.
  return level == first || level == first + RemoteNumber(&RemoteConfig::rate_after);
}

void GameUI::OnCreate() {
  const ServiceContainer& global = ServiceContainer::Global();
  soundHandler = global.Get<ISoundHandler>();
  musicHandler = global.Get<IMusicHandler>();
  levelSupplier = global.Get<ILevelSupplier>();
  gameManager = global.Get<GameManager>();
  // OnGameStateChange turns this on at the end of a level. The handler comes from the global
  // container, so a new screen turns it off again.
  musicHandler->SetIsOverrideVolume(false);

  ServiceContainer& scene = ServiceContainer::Scene();
  const auto voxelObjectManager = scene.Factory<VOX::VoxelObjectManager>(true);
  endgameWindow = scene.Get<IEndgameWindow>();
  gameStateController = scene.Get<IGameStateController>();
  confirmRestartLevelUI = scene.Get<ConfirmRestartLevelUI>();

  voxelObjectManager->OnUpdatePercentDestroy.Subscribe(
      *this, [this](float percent) { OnUpdatePercentDestroy(percent); });
  gameStateController->OnStateChange().Subscribe(*this,
                                                 [this](GameState state) { OnGameStateChange(state); });
  parts.reloadBtn->OnClick.Subscribe(*this, [this] { ReloadBtnClick(); });

  parts.levelTxt->SetText(fmt::format("Lv.{}", levelSupplier->LevelId()));
  // The first level offers no way home.
  if (levelSupplier->LevelId() <= 1) parts.reloadBtn->Object().SetActive(false);
  const auto levelSO = levelSupplier->GetLevelSO();
  parts.healthBarIcon->SetTexture(levelSO->icon);
  StateNodeHandle(levelSO->id);

  AdManager::Instance()->ShowNormalBanner();
}

void GameUI::StateNodeHandle(int levelAssetId) const {
  // Ids count from 1. If LevelPerState were 5, id 7 would give 6 % 5 = 1: node 0 is passed, node 1
  // is current and node 4 is the boss.
  const int current = (levelAssetId - 1) % GameConfig::LevelPerState;
  for (int i = 0; i < GameConfig::LevelPerState; ++i) {
    const auto& node = parts.stateNodePref.Instantiate(parts.stateNodeHolder.Get()).Get<StateNode>();
    node.SetupFor(i < current ? StateNode::State::Passed : StateNode::State::Default, i == current,
                  i == GameConfig::LevelPerState - 1);
  }
}

void GameUI::OnGameStateChange(GameState gameState) {
  switch (gameState) {
    case GameState::Prepare: break;
    case GameState::SetupCamera: parts.prepareUI->SetActive(false); break;
    case GameState::Playing: parts.playingUI->SetActive(true); break;
    case GameState::End:
      // The way home would throw the win away, and with it the reward.
      parts.reloadBtn->Object().SetActive(false);
      confirmRestartLevelUI->Withdraw();
      // Runs beside DelayShowEndGameUI_IE; neither waits for the other.
      Start(EndLevelFX_IE());
      musicHandler->SetIsOverrideVolume(true);
      break;
  }
}

void GameUI::OnUpdatePercentDestroy(float percent) {
  const float integrity = IntegrityOf(percent);
  // An integrity of 0.45678 is shown as 45.68%, while the bar takes the unrounded share.
  parts.integrityTxt->SetText(NumberText(RoundTo(integrity * 100, 2)) + "%");
  parts.healthBarFill->SetFillAmount(integrity);

  if (percent > kWinningShare) {
    // Must be tested before ChangeState below. Destruction can go on after the win, and without
    // this test further reports above the limit would each start another way out, with its own
    // reward.
    if (gameStateController->GetGameState() != GameState::End) Start(DelayShowEndGameUI_IE());
    gameStateController->ChangeState(GameState::End);
  }
}

void GameUI::ReloadBtnClick() const {
  if (gameStateController->GetGameState() == GameState::End) return;
  soundHandler->PlaySFX(GameConfig::CLICK_BUTTON);
  confirmRestartLevelUI->Object().SetActive(true);
  Analytics::LogForLevel("btn_home");
}

Routine GameUI::EndLevelFX_IE() const {
  parts.endLevelFX->SetActive(true);
  co_await GetWait(2);
  parts.endLevelFX->SetActive(false);
}

// Levels up to kNewGunLevel are paid here and reloaded without the endgame window. For later ones
// nothing is paid here, and the routine ends by showing that window.
Routine GameUI::DelayShowEndGameUI_IE() const {
  co_await GetWait(1);
  const int level = levelSupplier->LevelId();
  if (level <= kNewGunLevel) {
    // Paid after the presentation, so that the level moves on with its gold.
    if (level == kNewGunLevel) co_await PresentNewGun_IE();
    // The payment comes before the reload because the new screen reads its level from the supplier
    // in OnCreate.
    PayLevelReward(*gameManager, *levelSupplier, levelSupplier->GetLevelSO()->reward, GetCoinType::free);
    gameManager->ReloadScene();
    co_return;
  }

  // The rating is settled, feedback included, before the advertisement is asked for.
  if (IsShowRate()) co_await AskForRating_IE();
  co_await ShowInter_IE();
  co_await GetWait(1);
  endgameWindow->Show();
}

Routine GameUI::PresentNewGun_IE() const {
  // Alpha hides the real button but leaves its object in place, as its position is where the
  // flight starts.
  parts.rlGun->SetAlpha(0);
  SceneObject& flight = parts.gunBtnFX.Instantiate(&Object().Child(0));
  flight.Get<GunBtnFX>().SetUp(parts.rlGun->Object().Position());
  // UntilInactive looks at the whole hierarchy. Under an inactive first child this wait would end
  // at once, and the popup would not wait for the flight.
  co_await UntilInactive(flight);

  SceneObject& popup = parts.newGunUnlockPopup.Instantiate(&Object().Child(0));
  co_await UntilInactive(popup);
  co_await GetWait(0.02f);
}

Routine GameUI::ShowInter_IE() const {
  // With a condition of 5, level 4 skips the advertisement and level 5 asks for it.
  if (RemoteNumber(&RemoteConfig::first_inter_condition) > float(levelSupplier->LevelId())) co_return;
  co_await GetWait(0.1f);
  // The callbacks are empty, so nothing here waits for the advertisement to close. The caller just
  // goes on to its own wait of a second and then shows the endgame window.
  AdManager::Instance()->ShowInterstitial({}, {}, "PassLevel", /*isIgnorCappingTime=*/false,
                                          /*ignorLevelCondition=*/true);
}

}  // namespace Brokkel::Runtime::UI
