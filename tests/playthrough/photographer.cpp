/*
 * Saves screenshots of a running game by listening to it: the player's named sights are taken as
 * they come, while WatchFrame looks at each frame for further moments worth a picture. Both end in
 * Take, which drops repeats, so a condition may hold for many frames and still give one file.
 */
#include "tests/playthrough/photographer.h"

#include <fmt/core.h>

#include "engine/graphics/camera.h"
#include "gameplay/level/gift_box.h"

namespace Testing {

Photographer::Photographer(const Game::Settings& settings, std::filesystem::path shots)
    : window({.size = settings.screenSize, .assetFolder = settings.assetFolder, .offscreen = true}),
      folder(std::move(shots)) {
  std::filesystem::create_directories(folder);
}

void Photographer::Follow(Game& game, Player& player, const LevelLog& levels) {
  player.onSight.Subscribe(*this, [this, &game](const std::string& name) { Take(game, name); });
  game.onFrame.Subscribe(*this, [this, &game, &levels](double) { WatchFrame(game, levels); });
}

void Photographer::WatchFrame(Game& game, const LevelLog& levels) {
  const auto state = Game::State();
  if (!state && Time::Now() > 0.9) Take(game, "splash");

  if (state == GameState::Playing) {
    lastPlayingSeconds = game.Seconds();
    if (levels.DestroyedShare() > 0.2f) Take(game, "during");
    if (levels.DestroyedShare() > 0.6f) Take(game, "late");
    const auto* box = Camera::Main()->Object().FindInChildren<Runtime::GiftBox>();
    if (box->GetState() == Runtime::GiftBox::State::Active && box->Object().LocalPosition().x > -1.5f)
      Take(game, "gift");
  }
  // Counts from the last frame in play, so the picture waits until the level has been over for 0.4
  // s.
  const double sinceEnd = game.Seconds() - lastPlayingSeconds;
  if (state == GameState::End && sinceEnd > 0.4 && sinceEnd < 0.5) Take(game, "after");
}

void Photographer::Take(Game& game, const std::string& name) {
  const std::string file = fmt::format("{:02}_{}.png", Game::Level(), name);
  // On level 3 the first "during" becomes 03_during.png; for later ones insert reports false.
  if (taken.insert(file).second) window.SaveScreenshot(game.GetPhone(), folder / file);
}

}  // namespace Testing
