/*
 * Builds the object that carries the GameManager, with a child canvas whose AlphaGroup and dark
 * curtain give SceneTransition something to fade.
 */
#include "app/game_manager_template.h"

#include "engine/scene/scene_object.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "framework/game/game_manager.h"
#include "framework/game/scene_transition.h"

namespace Brokkel::App {
namespace {

constexpr int kCoverSortOrder = 50;

void BuildGameManager(SceneObject& root) {
  root.Add<GameManager>();

  SceneObject& cover = root.AddChild("Transition Cover");
  Canvas::AddTo(cover, {.sortOrder = kCoverSortOrder});
  cover.Add<AlphaGroup>();
  // As a ray target the curtain takes the taps itself, so they don't reach what it covers.
  cover.AddChild("Curtain").Add<Image>(Image::Settings{.color = Color::Hex(0x1F2A4D), .rayTarget = true});
  cover.Add<SceneTransition>();
}

}  // namespace

Template GameManagerTemplate() {
  return {"GameManager", BuildGameManager};
}

}  // namespace Brokkel::App
