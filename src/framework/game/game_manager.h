#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "framework/game/user_data.h"

namespace Brokkel {

class SceneTransition;

/// Keeps the player's record for the whole run, and changes scenes behind a fade. A change of gold stores the
/// record at once; the rest of it, as the play time, waits until the application pauses or quits. A pause and
/// a quit also write whatever a file that couldn't be written held back. Needs a SceneTransition among its
/// object's children.
class GameManager final : public Component {
 public:
  int PlayerGold() const { return userData.playerGold; }
  /// Takes a wide number so that a sum can't overflow on its way here; gold stops at the limits of an int.
  void SetPlayerGold(int64_t gold) { ChangeGold(gold - PlayerGold()); }
  /// Adds `change` to the gold, a price as a negative number, and then runs `purchase`: the new gold and
  /// whatever `purchase` stores reach the save in one write, so that a crash keeps both or neither. The way
  /// every payment is made. If `purchase` throws, the gold is as it was, and the exception goes on.
  void ChangeGold(int64_t change, const std::function<void()>& purchase = {});
  /// Adds a thousand, for debugging.
  void AddGold() { ChangeGold(1000); }
  int CashIn() const { return userData.cashIn; }

  bool ShowedRate() const { return userData.showedRate; }
  void SetShowedRate(bool showed) { userData.showedRate = showed; }

  /// Seconds, over all runs.
  int PlayTime() const { return userData.playTime; }
  void SetPlayTime(int seconds) { userData.playTime = seconds; }

  const UserData& GetUserData() const { return userData; }
  bool IsInitialized() const { return isInitialized; }

  /// Starts of the application, this one included. Known from the first frame on.
  int OpenGameCount() const { return openGameCount; }

  /// The splash screen has stopped waiting for the remote configuration.
  bool EndWaitFirebaseRemote() const { return endWaitFirebaseRemote; }
  void SetEndWaitFirebaseRemote(bool ended) {
    endWaitFirebaseRemote = ended;
    OnEndWaitFirebaseRemoteChanged.Raise();
  }

  /// Carries a reward across the reload, for the next screen to celebrate.
  int GoldGiveLastLevel() const { return goldGiveLastLevel; }
  void SetGoldGiveLastLevel(int gold) { goldGiveLastLevel = gold; }

  /// Ignored while another load runs.
  void LoadScene(const std::string& sceneName, const std::string& lastConfig, const std::string& nextConfig);
  void ReloadScene();
  void LoadLastScene();
  /// Makes `id` the player's level and loads it.
  void PlayLevel(int id);

  const std::string& LastScene() const { return lastScene; }
  const std::string& NextSceneConfig() const { return nextSceneConfig; }

  /// With the new amount.
  Event<int> OnPlayerGoldChanged;
  Event<> OnEndWaitFirebaseRemoteChanged;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override { SaveUserData(); }

  void SaveUserData() const;
  Routine Loading_IE(std::string loadScene);

  UserData userData;
  bool isInitialized = false;
  int openGameCount = 0;
  bool endWaitFirebaseRemote = false;
  int goldGiveLastLevel = 0;

  Ref<SceneTransition> sceneTransition;
  std::string lastScene;
  std::string lastSceneConfig;
  std::string nextSceneConfig;
  bool isLoadingScene = false;
};

}  // namespace Brokkel
