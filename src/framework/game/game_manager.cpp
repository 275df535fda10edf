#include "framework/game/game_manager.h"

#include <algorithm>

#include "core/game_config.h"
#include "core/interfaces/supply.h"
#include "engine/application.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "framework/game/scene_transition.h"
#include "framework/services/service_container.h"

namespace Brokkel {
namespace {

constexpr const char* kUserDataKey = "SaveUserDataKey";
constexpr const char* kOpenCountKey = "open_game_count";

constexpr int kFrameRate = 60;
constexpr float kFirstFadeSeconds = 0.1f;
constexpr float kFadeSeconds = 0.3f;

/// Lets loads go ahead again however the loading routine ends: finished, failed or stopped. It holds a Ref,
/// because a stopped routine's frame may outlive the manager.
class LoadingFlag {
 public:
  LoadingFlag(bool& flag, Watch owner, std::string scene) : flag(&flag, owner), scene(std::move(scene)) {
    flag = true;
  }
  ~LoadingFlag() {
    bool* const loading = flag.Get();
    if (loading == nullptr) return;
    *loading = false;
    if (!handedOver) Log::Warning("The load of {} was given up; the next load may start", scene);
  }
  LoadingFlag(const LoadingFlag&) = delete;
  LoadingFlag& operator=(const LoadingFlag&) = delete;

  void HandOver() { handedOver = true; }

 private:
  Ref<bool> flag;
  std::string scene;
  bool handedOver = false;
};

UserData LoadUserData() {
  try {
    return UserData::FromJson(DataNode::Parse(SaveStore().LoadText(kUserDataKey, "{}"), kUserDataKey));
  } catch (const DataError& error) {
    Log::Warning("{}. A new record takes its place", error.what());
    return {};
  }
}

}  // namespace

void GameManager::ChangeGold(int64_t change, const std::function<void()>& purchase) {
  const UserData before = userData;
  try {
    SaveStore().WriteAsOne([&] {
      const int value = Saturate(userData.playerGold + change);
      if (value > userData.playerGold)
        userData.cashIn = Saturate(int64_t(userData.cashIn) + value - userData.playerGold);
      userData.playerGold = value;
      SaveUserData();
      OnPlayerGoldChanged.Raise(value);
      if (purchase) purchase();
    });
  } catch (...) {
    userData = before;
    OnPlayerGoldChanged.Raise(userData.playerGold);
    throw;
  }
}

void GameManager::LoadScene(const std::string& sceneName, const std::string& lastConfig,
                            const std::string& nextConfig) {
  if (isLoadingScene) return;
  // The arguments may be these very members, so they are all read before any is overwritten.
  Routine loading = Loading_IE(sceneName);
  nextSceneConfig = nextConfig;
  lastSceneConfig = lastConfig;
  lastScene = Scenes::ActiveName();
  Start(std::move(loading));
}

void GameManager::ReloadScene() {
  LoadScene(Scenes::ActiveName(), "", "");
}

void GameManager::LoadLastScene() {
  LoadScene(lastScene, "", lastSceneConfig);
}

void GameManager::PlayLevel(int id) {
  ServiceContainer::Global().Get<ILevelSupplier>()->UpdateLevelID(id);
  LoadScene(GameConfig::MAIN_SCENE, "", "");
}

void GameManager::OnCreate() {
  userData = LoadUserData();
  isInitialized = true;
  Application::Current().SetTargetFrameRate(kFrameRate);
}

void GameManager::OnFirstFrame() {
  openGameCount = Saturate(std::max(SaveStore().LoadInt(kOpenCountKey), 0) + 1LL);
  SaveStore().SaveInt(kOpenCountKey, openGameCount);

  sceneTransition = Object().FindInChildren<SceneTransition>();
  sceneTransition->FadeOut(kFirstFadeSeconds);
}

void GameManager::OnPause(bool paused) {
  if (paused) SaveUserData();
}

void GameManager::SaveUserData() const {
  if (isInitialized) SaveStore().SaveText(kUserDataKey, userData.ToJson());
}

Routine GameManager::Loading_IE(std::string loadScene) {
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(loadScene);
  load->SetActivationAllowed(false);
  LoadingFlag loading(isLoadingScene, Lifetime(), loadScene);

  sceneTransition->FadeIn(kFadeSeconds);
  while (load->Progress() < SceneLoad::kLoaded ||
         sceneTransition->CurrentState() != SceneTransition::State::FadeIn) {
    co_await NextFrame();
  }
  load->SetActivationAllowed(true);
  sceneTransition->FadeOut(kFadeSeconds);
  loading.HandOver();
}

}  // namespace Brokkel
