/*
 * Builds the splash scene from back to front: sky, rays, clouds, emblem, title and loading bar.
 * The decoration moves by itself through tweens and a rotator. The bar, its rocket and the
 * percentage are handed to SplashCanvasController, which drives them from then on.
 */
#include "app/splash/splash_scene.h"

#include "adskit/utils/rotator.h"
#include "app/splash/splash_canvas_controller.h"
#include "app/theme/pieces.h"
#include "core/game_config.h"
#include "engine/scene/object_tweens.h"

namespace Brokkel::App {
namespace {

using TellurinSDK::Ads::Runtime::Utils::Rotator;

constexpr Color kHorizon = Color::Hex(0xD6F3FF);
constexpr Color kZenith = Color::Hex(0x2A86EE);
// Shared by the sunburst and the emblem, so the rays turn around the emblem's resting place.
constexpr Vec2 kEmblemPosition{0, 10};

// One texel is enough across, because the image is stretched over its widget and the colour
// changes only by row. Dividing by the row count less one makes the last row exactly kZenith: row
// 127 gives 127 / 127 = 1.
std::shared_ptr<Texture> SkyGradient() {
  auto texture = std::make_shared<Texture>(Int2(1, 128));
  const std::span<Color32> rows = texture->EditPixels();
  for (size_t y = 0; y < rows.size(); ++y)
    rows[y] = Mix(kHorizon, kZenith, float(y) / float(rows.size() - 1)).ToBytes();
  return texture;
}

/// Moves an object there and back for ever.
void Sway(SceneObject& object, Vec2 by, float seconds) {
  // The end point is worked out from the current position, so the object must be in place before
  // this is called. Unscaled time keeps the motion independent of the speed of the game.
  TweenLocalPosition(object, object.LocalPosition() + Vec3(by, 0), seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .SetUnscaled();
}

void AddSky(SceneObject& root) {
  AddWidget(root, "Sky").Add<Image>(Image::Settings{.texture = SkyGradient()});
  Image& rays =
      AddPicture(root, At(kEmblemPosition, Vec2(1700)), "effects/sunburst.png", kWhite.WithAlpha(0.4f));
  rays.Object().Add<Rotator>(Rotator::Settings{.speed = -0.08f});

  // The sign of drift sets which way a cloud leaves first. The one at x = -390 with drift 70 moves
  // between -390 and -320.
  constexpr struct {
    Vec2 position;
    float width;
    float drift;
  } kClouds[] = {
      {{-390, 800}, 420, 70}, {{440, 330}, 340, -50}, {{-450, -230}, 380, 60}, {{400, -380}, 460, -80}};
  for (const auto& [position, width, drift] : kClouds) {
    Image& cloud = AddPicture(root, At(position, Vec2(width)), "effects/cloud.png", kWhite.WithAlpha(0.9f));
    Sway(cloud.Object(), {drift, 0}, 6);
  }
}

void Build(SceneObject& root) {
  MakeCanvas(root);
  AddSky(root);
  Sway(AddIcon(root, At(kEmblemPosition, Vec2(760)), "emblem").Object(), {0, 24}, 1.4f);
  AddLabel(root, At({0, 570}, {980, 300}), "Brokkel", Theme::kHeadline.Sized(230).Colored(Theme::kGold));

  Image& fill = AddProgressBar(root, At({0, -600}, {780, 72}), Theme::kGold);
  // Agrees with the "Loading 0%" below until the controller writes both.
  fill.SetFillAmount(0);
  // A child of the fill, anchored at its left end, because the controller sets its x to the fill's
  // width times the progress. The fill is 780 - 2 × 9 = 762 wide, so half way the rocket stands at
  // 381.
  Image& rocket = AddIcon(fill.Object(), At(Anchor::kLeft, {0, 0}, Vec2(150)), "rocket");
  Label& percent = AddLabel(root, At({0, -720}, {780, 90}), "Loading 0%");

  root.Add<SplashCanvasController>(
      SplashCanvasController::Parts{fill, WidgetRect::Of(rocket.Object()), percent},
      SplashCanvasController::Settings{});
}

}  // namespace

Template SplashScene() {
  return {GameConfig::SPLASH_SCENE, Build};
}

}  // namespace Brokkel::App
