/*
 * Runs two routines side by side. InitializeGame waits for the services stage by stage and raises
 * maxProgress, while StartLoading moves the bar towards that ceiling frame by frame. They meet at
 * the end: the main scene may activate only once the bar is full.
 */
#include "app/splash/splash_canvas_controller.h"

#include "adskit/ad_manager.h"
#include "core/game_config.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/timing/time.h"
#include "framework/game/game_manager.h"
#include "framework/services/service_container.h"

namespace Brokkel {
namespace {

/// Seconds of game time between two looks at the kit.
constexpr float kPoll = 0.25f;

// Seconds of waiting, all counted from the same start.
constexpr float kKitLimit = 5;
// The limits are totals, not shares for each stage. If the kit uses up its 5 seconds, 5 more
// remain for the remote configuration.
constexpr float kRemoteLimit = 10;
constexpr float kAoaLimit = 15;

bool HasKitStarted() {
  return AdManager::Instance()->IsInit();
}

bool HasRemoteConfigArrived() {
  return FirebaseService::Instance()->IsInit() && FirebaseService::Instance()->IsFetchSuccess();
}

bool IsAoaReady() {
  return AdManager::Instance()->IsAoaReady();
}

}  // namespace

Routine SplashCanvasController::InitializeGame() {
  const Ref<GameManager> gameManager = ServiceContainer::Global().Get<GameManager>();
  Start(StartLoading());
  co_await Seconds(kPoll);

  const std::shared_ptr<SceneLoad> operation = Scenes::LoadAsync(GameConfig::MAIN_SCENE);
  // The scene loads in the background from here on, but must not take over before the last line of
  // this routine.
  operation->SetActivationAllowed(false);
  maxProgress = 0.4f;

  co_await WaitFor(HasKitStarted, kKitLimit);
  maxProgress = 0.6f;
  co_await Seconds(kPoll);

  co_await WaitFor(HasRemoteConfigArrived, kRemoteLimit);
  // Set whether the configuration arrived or the time ran out.
  gameManager->SetEndWaitFirebaseRemote(true);

  const bool isFirstStart = gameManager->OpenGameCount() < 2;
  if (!isFirstStart || FirebaseService::Instance()->GetRemoteConfig()->first_open_ad_on) {
    co_await WaitFor(IsAoaReady, kAoaLimit);
    maxProgress = 0.8f;
    co_await Seconds(kPoll);
    Log::Info("AOA ready: {}", IsAoaReady() ? "True" : "False");
    AdManager::Instance()->ShowAoa();
  }

  // Only this lets the bar fill up. The flag is tested before waiting because SetMaxProgress is
  // public: the bar may have filled already, and its event would not come again.
  maxProgress = 1;
  while (!isCanvasLoadDone) co_await Raised(onCanvasLoadDone);
  operation->SetActivationAllowed(true);
}

// The counter belongs to the object and is never reset, so time spent in one stage shortens the
// next. With a limit of 5 and steps of 0.25, the first stage polls at most 20 times. A service
// that is ready costs no wait.
Routine SplashCanvasController::WaitFor(bool (*isReady)(), float limit) {
  while (!isReady() && waitForAdsCounter < limit) {
    waitForAdsCounter += kPoll;
    co_await Seconds(kPoll);
  }
}

Routine SplashCanvasController::StartLoading() {
  const float fillWidth = parts.imgLoadingFill->LocalRect().size.x;
  while (currentProgress < 1) {
    // If the ceiling is lowered below the bar, the bar stands still instead of jumping back. At
    // the default speed of 0.5, reaching 0.4 takes 0.8 seconds.
    if (currentProgress <= maxProgress) {
      currentProgress = std::min(currentProgress + Time::Delta() * settings.loadingFakeSpeed, maxProgress);
      ShowProgress(fillWidth);
    }
    co_await EndOfFrame();
  }
  // Set before the event, since InitializeGame tests it again on waking and would otherwise go on
  // waiting.
  isCanvasLoadDone = true;
  onCanvasLoadDone.Raise();
}

void SplashCanvasController::ShowProgress(float fillWidth) const {
  parts.imgLoadingFill->SetFillAmount(currentProgress);
  if (parts.iconRect)
    parts.iconRect->SetAnchoredPosition({fillWidth * currentProgress, parts.iconRect->AnchoredPosition().y});
  parts.percent->SetText(fmt::format("Loading {}%", NumberText(RoundTo(currentProgress * 100))));
}

}  // namespace Brokkel
