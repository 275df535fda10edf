#pragma once

#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "framework/game/game_manager.h"
#include "tests/support/game/game_test.h"
#include "voxel/body/voxel_object_manager.h"

namespace Testing {

/// The real game, with short cuts past the shooting.
class ScreenTest : public GameTest {
 protected:
  static int Gold() { return Game::Global<GameManager>()->PlayerGold(); }
  static void SetGold(int gold) { Game::Global<GameManager>()->SetPlayerGold(gold); }

  static void ReportDestroyed(float share) {
    Game::InScene<VOX::VoxelObjectManager>()->OnUpdatePercentDestroy.Raise(share);
  }

  /// The texts that can be seen on a widget, in drawing order.
  static std::vector<std::string> TextsOn(std::string_view name) {
    std::vector<std::string> texts;
    if (const SceneObject* widget = Game::Shown(name)) CollectTexts(*widget, texts);
    return texts;
  }

  Desktop::AdStage& Ads() { return game->GetPhone().Sdks().stage; }
  bool CanReach(std::string_view name) { return game->Reach(Game::Shown(name)).has_value(); }

  /// Waits for a button to come within reach and to settle, closing any interstitial on the way.
  void Await(std::string_view name) {
    const bool reached = game->RunUntil([&] {
      if (Ads().CardFormat()) game->Tap(Desktop::AdStage::CloseButton().Centre());
      return CanReach(name);
    });
    ASSERT_TRUE(reached) << name;
    game->Run(0.5f);
  }

  void Press(std::string_view name) {
    Await(name);
    ASSERT_TRUE(game->Tap(name)) << name;
  }

  void WinAtOnce() {
    Await("Start");
    StartPlaying();
    ReportDestroyed(0.9f);
  }

  void WatchAdvertisement() {
    ASSERT_TRUE(game->RunUntil([&] { return Ads().IsRewardEarned(); }));
    game->Tap(Desktop::AdStage::CloseButton().Centre());
    game->Step(5);
  }

  void Type(std::string_view field, std::string_view text) {
    Press(field);
    Input::Type(text);
    game->Step();
  }

 private:
  static void CollectTexts(const SceneObject& object, std::vector<std::string>& texts) {
    if (!object.IsActive()) return;
    if (const auto* label = object.Find<Label>()) texts.push_back(label->Text());
    for (const auto& child : object.Children()) CollectTexts(*child, texts);
  }
};

}  // namespace Testing
