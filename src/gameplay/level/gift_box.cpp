/*
 * Waits for the building's integrity to drop and then for the playing time, flies the box across
 * the view and pays if it is hit on the way. The state only moves forward, from Prepare through
 * Active to Disable, and a hit counts only while Active, so one box pays at most once.
 */
#include "gameplay/level/gift_box.h"

#include <cmath>

#include <fmt/core.h>

#include "adskit/analytics/firebase_service.h"
#include "adskit/analytics/remote_config.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/object_tweens.h"
#include "engine/storage/store.h"
#include "engine/timing/time.h"
#include "framework/services/service_container.h"
#include "framework/utilities/game_utilities.h"
#include "gameplay/analytics.h"
#include "gameplay/level/integrity.h"
#include "voxel/body/voxel_object_manager.h"

namespace Brokkel::Runtime {
namespace {

namespace GameUtilities = Pavok::GameUtilities;

// Without the service or its config the answer is no, so the box then stays away.
bool IsSwitchedOnRemotely() {
  FirebaseService* service = FirebaseService::Instance();
  const RemoteConfig* config = service != nullptr ? service->GetRemoteConfig<RemoteConfig>() : nullptr;
  return config != nullptr && config->gift_reward_on;
}

}  // namespace

void GiftBox::Explosion() {
  if (state != State::Active) return;
  // Its once-a-level mark was stored as it began to fly, so a crash can't keep the gold without it.
  gameManager->ChangeGold(giftboxReward);
  // Leaves Active, so a second bullet pays nothing.
  Disable();
  giftBoxExplosionFX->Show(giftboxReward, GameUtilities::GetCamera()->WorldToScreen(Object().Position()));
  Analytics::LogForLevel("Gift_ingame", {{ParameterName::income, std::to_string(giftboxReward)}});
}

void GiftBox::OnFirstFrame() {
  ServiceContainer& scene = ServiceContainer::Scene();
  gameManager = ServiceContainer::Global().Get<GameManager>();
  levelSupplier = ServiceContainer::Global().Get<ILevelSupplier>();
  giftBoxExplosionFX = scene.Get<IGoldPopup>();
  giftboxReward = levelSupplier->GetLevelSO()->reward;
  remoteCondition = IsSwitchedOnRemotely();

  visual->SetActive(false);
  PlaceBeyondLeftEdge();

  scene.Get<IGameStateController>()->OnStateChange().Subscribe(*this, [this](GameState gameState) {
    if (gameState == GameState::Playing) startLevelTime = Time::Now();
  });
  scene.Factory<VOX::VoxelObjectManager>(true)->OnUpdatePercentDestroy.Subscribe(
      *this, [this](float share) { OnUpdatePercentDestroy(share); });
}

void GiftBox::PlaceBeyondLeftEdge() {
  // Two thirds of the screen's height at its left edge, with the local z as the depth. The step of
  // one unit against Right() then takes it out of view.
  const Vec3 edge{0, Screen::Size().y * 2 / 3, Object().LocalPosition().z};
  Object().SetPosition(GameUtilities::GetCamera()->ScreenToWorld(edge) - Object().Right());
}

void GiftBox::OnUpdatePercentDestroy(float destroyedShare) {
  // With the default 0.7 this passes from a destroyed share of 0.24, since 1 - 0.24 / 0.8 = 0.7.
  // The flag lets only the first such update start the wait.
  if (isHealthConditionPass || IntegrityOf(destroyedShare) > settings.healthCondition) return;
  isHealthConditionPass = true;
  Start(WaitForTime_IE());
}

Routine GiftBox::WaitForTime_IE() {
  while (Time::Now() - startLevelTime <= settings.timeCondition) co_await NextFrame();
  // Reached once per box, so one that fails a check in Activate stays in Prepare for the rest of
  // the level.
  Activate();
}

void GiftBox::Activate() {
  const int level = levelSupplier->LevelId();
  const std::string hasFlownKey = fmt::format("GiftboxActive_{}", level);
  // Once the level has ended nobody can shoot it, so it keeps its one flight for another try.
  const bool isPlayed =
      ServiceContainer::Scene().Get<IGameStateController>()->GetGameState() == GameState::Playing;
  if (!isPlayed || !remoteCondition || giftboxReward <= 0 || state != State::Prepare ||
      level < settings.startLevel || SaveStore().LoadBool(hasFlownKey)) {
    return;
  }
  SaveStore().SaveBool(hasFlownKey, true);
  state = State::Active;
  visual->SetActive(true);

  // The flight ends at the mirrored x. From -4 to 4 at speed 0.5 it takes 4 / 0.5 = 8 seconds,
  // which covers 8 units.
  const float x = Object().LocalPosition().x;
  TweenLocalX(Object(), -x, std::abs(x) / settings.speed).SetEase(Ease::Linear).OnComplete([this] {
    Disable();
  });
}

void GiftBox::Disable() {
  // Does nothing when the flight ends after the box has been shot.
  if (state != State::Active) return;
  state = State::Disable;
  visual->SetActive(false);
}

}  // namespace Brokkel::Runtime
