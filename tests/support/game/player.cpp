/*
 * Plays in turns: it looks at what is on the screen and reacts to the first thing that calls for
 * it. A handler that returns true ends the turn; if all of them decline, a short idle run lets the
 * game move on. `PlayUntil` repeats such turns until its condition holds, and `onSight` is raised
 * before a reaction, once the player has taken time to look.
 */
#include "tests/support/game/player.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/graphics/screen.h"
#include "engine/scene/scenes.h"
#include "gameplay/guns/gun_controller.h"
#include "ui/upgrades/stat_upgrade_button.h"

namespace Testing {
namespace {

using namespace Runtime;

constexpr float kPatienceSeconds = 400;
constexpr float kReadingSeconds = 0.7f;  ///< How long it looks at something new.
constexpr float kIdleSeconds = 0.1f;

/// The way out of each window, the topmost first.
constexpr std::array kWaysOn{"DebugClose",  "FeedbackLater", "RateLater",  "SettingsClose",
                             "NewGunClose", "NewGunsClose",  "RewardTake", "HomeNo"};

}  // namespace

void Player::PlayUntil(const std::function<bool()>& done) {
  // In the game's own seconds, so a slow machine doesn't shorten it. It is checked between turns,
  // so the last turn may run past it.
  const double deadline = game.Seconds() + kPatienceSeconds;
  while (!done()) {
    if (game.Seconds() > deadline) {
      onSight.Raise("stuck");
      throw std::runtime_error("Stuck " + Whereabouts());
    }
    Act();
  }
}

void Player::WinLevel() {
  PlayUntil([] { return Game::State().has_value(); });
  const int level = Game::Level();
  // A new number isn't enough: while the state is still End, the player has to go on taking turns.
  PlayUntil([level] { return Game::Level() != level && Game::State() != GameState::End; });
}

void Player::Act() {
  // The order is the priority. Advertisements and windows must go first, since `FollowLesson`
  // touches its points without asking `Reach` whether something covers them.
  const bool acted = DismissAdvertisement() || CloseWindow() || FollowLesson() || Prepare() || Fight();
  if (!acted) game.Run(kIdleSeconds);
}

bool Player::DismissAdvertisement() {
  const Desktop::AdStage& stage = game.GetPhone().Sdks().stage;
  if (!stage.IsAskingConsent() && !stage.CardFormat()) return false;
  game.Run(kReadingSeconds);
  onSight.Raise(stage.IsAskingConsent() ? "consent" : "advertisement");
  // The stage is asked again, as 42 frames have passed since the first look.
  game.Tap((stage.IsAskingConsent() ? stage.AcceptButton() : stage.CloseButton()).Centre());
  return true;
}

bool Player::CloseWindow() {
  for (const char* button : kWaysOn) {
    // A button under another window can't be reached, so the window on top is closed first.
    if (!game.Reach(Game::Shown(button))) continue;
    game.Run(kReadingSeconds * 3);
    onSight.Raise(std::string("window_") + button);
    game.Tap(button);
    return true;
  }
  return false;
}

bool Player::FollowLesson() {
  if (Game::State() != GameState::Playing) return false;
  if (Game::Shown("ZoomHint") != nullptr) {
    game.Run(kReadingSeconds);
    onSight.Raise("lesson_zoom");
    game.Pinch(Screen::Size() / 2.0f, 60, 0.4f);
    return true;
  }

  const SceneObject* hand = Game::Shown("Hand");
  for (const char* name : {"RotateRight", "SelectMachineGun"}) {
    const SceneObject* button = Game::Shown(name);
    // The hand shows which button the lesson means: the one within 50 units of it.
    if (hand == nullptr || button == nullptr || glm::distance(hand->Position(), button->Position()) > 50)
      continue;
    game.Run(kReadingSeconds);
    onSight.Raise(std::string("lesson_") + name);
    game.Tap(Game::ScreenPointOf(*button), 0.5f);
    return true;
  }
  return false;
}

bool Player::Prepare() {
  SceneObject* row = Game::Shown("Upgrades");
  if (Game::State() != GameState::Prepare || row == nullptr || !game.Reach(&row->Child(0))) return false;
  game.Run(kReadingSeconds * 2);
  onSight.Raise("before");
  // The state may have changed during the look; the turn then ends before `row` is used again.
  if (Game::State() != GameState::Prepare) return true;

  const size_t first = random.Range(0, int(row->Children().size()));
  for (size_t i = 0; i < row->Children().size(); ++i) {
    // Starts at a random child and wraps round: with three children and `first` at 2, the order is
    // 2, 0, 1. One upgrade is tried per turn, and "Start" is tapped when none can be afforded.
    const auto* upgrade =
        row->Child((first + i) % row->Children().size()).FindInChildren<UI::StatUpgradeButton>();
    if (upgrade == nullptr || !upgrade->IsAffordable()) continue;
    if (const auto point = game.Reach(&upgrade->Object())) game.Tap(*point);
    return true;
  }
  return game.Tap("Start");
}

bool Player::Fight() {
  if (Game::State() != GameState::Playing) return game.Tap("Start");
  const Ref<GunController> guns = Game::InScene<GunController>();
  // With nothing to aim at it taps "RotateLeft" instead. If that fails too, the turn falls through
  // to the idle run.
  if (guns->CurrentBullet() > 0) return marksman.FireBurst() || game.Tap("RotateLeft");

  // Half the time it sits the reload out, and half the time it reaches for the other gun.
  if (random.Value() < 0.5f)
    game.Tap(guns->GetGunType() == GunType::MachineGun ? "SelectRocketLauncher" : "SelectMachineGun");
  // `guns` is tested before use, since the scene may go away during the wait.
  game.RunUntil([&] { return !guns || guns->CurrentBullet() > 0 || Game::Shown("Spotlight") != nullptr; }, 4);
  return false;
}

std::string Player::Whereabouts() {
  // Must follow the order of GameState, whose value is the index; `at` throws for a value past the
  // end.
  constexpr std::array kStates{"Prepare", "SetupCamera", "Playing", "End"};
  const auto state = Game::State();
  return fmt::format("in {} on level {}, state {}, after {:.0f} s", Scenes::ActiveName(), Game::Level(),
                     state ? kStates.at(size_t(*state)) : "none", game.Seconds());
}

}  // namespace Testing
