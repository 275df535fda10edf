/*
 * Feeds the game random touches, pauses and outages for a stretch of game time, and can check that
 * the player's figures still fit together. Play repeats Act, which draws one number and picks a
 * kind of mischief by it; those that touch the screen take their target from AnyPoint or
 * AnyButton, or leave it to the marksman. The draws made here come from one stream, so an added
 * draw changes those that follow.
 */
#include "tests/playthrough/monkey.h"

#include <stdexcept>

#include "core/interfaces/supply.h"
#include "engine/graphics/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "framework/game/game_manager.h"

namespace Testing {
namespace {

void CollectButtons(const SceneObject& object, std::vector<const SceneObject*>& found) {
  if (!object.IsActiveInHierarchy()) return;
  if (object.Find<Button>() != nullptr) found.push_back(&object);
  for (const auto& child : object.Children()) CollectButtons(*child, found);
}

void Require(bool holds, const char* what) {
  if (!holds) throw std::runtime_error(std::string("Unsound progress: ") + what);
}

}  // namespace

void Monkey::Play(float seconds) {
  // Counts game time, not real time, and looks at it only between acts, so the last act may run
  // past the end.
  for (const double end = game.Seconds() + seconds; game.Seconds() < end;) Act();
  game.GetPhone().Device().reachable = true;
  game.GetPhone().Sdks().script = {};
}

void Monkey::CheckProgressIsSound(int levelAtStart) {
  const auto manager = Game::Global<GameManager>();
  Require(manager->PlayerGold() >= 0 && manager->PlayerGold() <= manager->CashIn(),
          "gold is negative, or more than was earned");
  Require(Game::Level() >= levelAtStart, "the level went down");

  const GunStatSO& stats = Game::Global<IGunStats>()->Source();
  Require(stats.rank >= 1 && stats.rank <= stats.maxRank && !stats.CanUpgradeRank(),
          "the rank doesn't fit the stats");
  for (const auto& [stat, level] : stats.statLevelMap) {
    Require(level >= 0 && level <= stats.GetCurrentStat(stat)->MaxLevel(), "a stat is outside its table");
  }
}

void Monkey::Act() {
  // Each bound less the one before is the weight of its branch: 42 - 22 = 20 for one tap on a
  // button, 56 - 42 = 14 for repeated taps.
  const int roll = random.Range(0, 100);
  if (roll < 22) {
    game.Tap(AnyPoint(), random.Range(0.0f, 0.2f));
  } else if (roll < 42) {
    game.Tap(AnyButton(), random.Range(0.0f, 0.2f));
  } else if (roll < 56) {
    const Vec2 point = AnyButton();
    for (int taps = random.Range(2, 5); taps > 0; --taps) game.Tap(point, random.Range(0.0f, 0.1f));
  } else if (roll < 66) {
    Drag(roll % 2 == 0 ? AnyPoint() : AnyButton());
  } else if (roll < 72) {
    const Vec2 centre = AnyPoint();
    game.Pinch(centre, random.Range(-80.0f, 80.0f), 0.3f);
  } else if (roll < 84) {
    Demolish();
  } else if (roll < 88) {
    Leave();
  } else if (roll < 94) {
    Sabotage();
  } else {
    game.Run(random.Range(0.0f, 4.5f));
  }
}

Vec2 Monkey::AnyPoint() {
  // Braces evaluate from left to right, so x gets the first draw and y the second. Draws of 0.5
  // and 0.25 on a 540 by 960 screen give (270, 240).
  return Vec2{random.Value(), random.Value()} * Screen::Size();
}

Vec2 Monkey::AnyButton() {
  const Desktop::AdStage& stage = game.GetPhone().Sdks().stage;
  // A consent form or an ad's card goes before the game's own buttons, which aren't looked for
  // while one is up.
  if (stage.IsAskingConsent())
    return (random.Value() < 0.5f ? stage.AcceptButton() : stage.DeclineButton()).Centre();
  if (stage.CardFormat()) return (random.Value() < 0.6f ? stage.CloseButton() : stage.OfferButton()).Centre();

  std::vector<const SceneObject*> buttons;
  for (const Canvas* canvas : Roster<Canvas>::All()) CollectButtons(canvas->Object(), buttons);
  // Buttons without a reachable point go, so the dereference below has a value. If none is left, a
  // point anywhere on the screen will do.
  std::erase_if(buttons, [this](const SceneObject* button) { return !game.Reach(button); });
  return buttons.empty() ? AnyPoint() : *game.Reach(buttons[random.Range(0, int(buttons.size()))]);
}

void Monkey::Drag(Vec2 from) {
  const Vec2 to = AnyPoint();
  const int frames = random.Range(2, 40);
  game.GetPhone().Press(5, from);
  // Starts at 1, so the last move lands on the target: with 4 frames the finger is at 1/4, 2/4,
  // 3/4 and 4/4 of the way.
  for (int frame = 1; frame <= frames; ++frame) {
    // Now and then another finger joins in.
    if (random.Value() < 0.03f) game.Tap(AnyButton());
    game.GetPhone().Move(5, glm::mix(from, to, float(frame) / float(frames)));
    game.Step();
  }
  game.GetPhone().Release(5, to);
  game.Step();
}

/// Blind taps alone would never reach the end of a level.
void Monkey::Demolish() {
  for (int bursts = random.Range(1, 12); bursts > 0 && Game::State() == GameState::Playing; --bursts)
    marksman.FireBurst();
  game.Step();
}

void Monkey::Leave() {
  game.GetPhone().SetInBackground(true);
  // The new size comes while the game is in the background, and isn't undone on the return.
  if (random.Value() < 0.3f) Game::Resize({random.Range(412, 721), 960});
  game.Run(random.Range(0.0f, 1.0f));
  game.GetPhone().SetInBackground(false);
}

void Monkey::Sabotage() {
  Desktop::Phone& phone = game.GetPhone();
  phone.Device().reachable = random.Value() < 0.8f;
  Desktop::SdkScript& script = phone.Sdks().script;
  const auto anyReply = [this] {
    return Desktop::Reply{random.Value() < 0.35f ? Desktop::Reply::kFail : Desktop::Reply::kSucceed,
                          random.Range(0.0f, 1.5f)};
  };
  std::ranges::generate(script.loads, anyReply);
  std::ranges::generate(script.opens, anyReply);
  script.rewardSeconds = random.Range(0.0f, 1.0f);
}

}  // namespace Testing
