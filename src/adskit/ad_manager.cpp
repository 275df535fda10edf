/*
 * Sets up the advertising kit once and reacts as the app leaves and returns. OnCreate keeps the
 * first manager across scenes and prepares Firebase and the shared workings; Init then builds both
 * networks, wires their events and starts them. Each network's finished event leads to its loads:
 * four kinds of advertisement from the main one, and the app-open one from the backfill after the
 * remote configuration wait. OnCreate has to come first, as the other steps use `workings` without
 * checking it.
 */
#include "adskit/ad_manager.h"

#include "adskit/analytics/analytic_controller.h"
#include "adskit/facade/workings.h"
#include "adskit/utils/action_utility.h"
#include "core/game_config.h"
#include "engine/base/shared.h"
#include "engine/scene/scenes.h"
#include "framework/game/game_manager.h"
#include "framework/services/service_container.h"

namespace TellurinSDK::Ads::Runtime {
namespace {

/// Seconds of game time after a return for which the player still counts as away.
constexpr float kResumeGrace = 0.5f;

/// Real seconds from a return to the app-open advertisement.
constexpr float kGreetingDelay = 0.1f;

}  // namespace

AdManager::AdManager(Parts parts, Settings settings) : parts(parts), settings(std::move(settings)) {}

AdManager::~AdManager() = default;

AdManager* AdManager::Instance() {
  return Shared<Ref<AdManager>>().Get();
}

void AdManager::OnCreate() {
  if (Instance() != nullptr) {
    // Switched off as well, so that the rest of this second kit never wakes.
    Object().SetActive(false);
    Object().Destroy();
    return;
  }
  Shared<Ref<AdManager>>() = this;
  Object().KeepAcrossScenes();

  // The body has to be set up before its service is fetched and dereferenced, and `workings`
  // receives that service before its Init runs.
  parts.analyticController->InitFirebaseBody();
  FirebaseService& firebaseService = *parts.analyticController->GetFirebaseService();
  workings = std::make_unique<Workings>(firebaseService, parts.utilityCanvas, settings);
  firebaseService.Init();
}

void AdManager::OnUpdate() {
  workings->clock.Advance();
}

void AdManager::Init() {
  // Sets the flag and reads its old value in one step, so later calls return without rebuilding
  // the networks.
  if (std::exchange(gdprSuccess, true)) return;

  AnalyticController& analytics = *parts.analyticController;
  analytics.InitMmpServiceBody();
  workings->reporter.SetMmpService(*analytics.GetMmpService());

  AdNetworks& networks = workings->networks;
  networks.main = std::make_unique<ApplovinControllerTellurin>(
      *settings.applovinConfig, *analytics.GetFirebaseService(), *analytics.GetMmpService());
  networks.backfill = std::make_unique<AdmobControllerTellurin>(settings.admobConfig);
  // Borrows the object that `backfill` owns, so replacing `backfill` means setting this again.
  networks.aoaProvider = networks.backfill.get();
  // Must precede RegisterAdEvent, which dereferences `inlineAds`.
  workings->inlineAds.emplace(*workings);

  // Listeners are attached before the network's Init, so an event raised during that call isn't
  // missed.
  RegisterAdEvent(*networks.backfill);
  networks.backfill->OnAdServiceInitializeFinished.Subscribe(
      *this, [this] { OnBackfillMediationInitializeFinished(); });
  networks.backfill->Init();

  RegisterAdEvent(*networks.main);
  networks.main->OnAdServiceInitializeFinished.Subscribe(*this,
                                                         [this] { OnMainAdMediationInitializeFinished(); });
  networks.main->Init();
  OnGdprSuccess.Raise();
}

void AdManager::RegisterAdEvent(AdService& service) {
  workings->fullScreen.Follow(service);
  workings->inlineAds->Follow(service);
  workings->reporter.Follow(service);
}

void AdManager::OnMainAdMediationInitializeFinished() {
  isInit = true;
  AdService& service = *workings->networks.main;
  service.LoadInterstitial();
  service.LoadReward();
  service.LoadBanner();
  service.LoadMrec();
}

void AdManager::OnBackfillMediationInitializeFinished() {
  Start(WaitRemoteFetch_IE());
}

Routine AdManager::WaitRemoteFetch_IE() {
  // The loop below checks again after each change, and doesn't suspend at all if the wait is
  // already over.
  const Ref<GameManager> gameManager = ServiceContainer::Global().Get<GameManager>();
  while (!gameManager->EndWaitFirebaseRemote()) co_await Raised(gameManager->OnEndWaitFirebaseRemoteChanged);
  // The second network serves it, whatever use_open_ad_admob says.
  workings->networks.aoaProvider->LoadAOA();
}

void AdManager::OnPause(bool paused) {
  if (paused) return workings->clock.SetPaused(true);
  // At normal game speed the greeting's 0.1 seconds run out before this 0.5, so the advertisement
  // is asked for while the clock is still paused.
  ActionUtility::StartActionDelay(WhileAlive(*this, [this] { workings->clock.SetPaused(false); }),
                                  kResumeGrace);
  if (Scenes::ActiveName() != GameConfig::SPLASH_SCENE) Start(BackApp_IE());
}

Routine AdManager::BackApp_IE() {
  co_await RealSeconds(kGreetingDelay);
  ShowAoa();
}

}  // namespace TellurinSDK::Ads::Runtime
