#include "app/world/framing.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/environment.h"
#include "engine/graphics/screen.h"

namespace Brokkel::App {
namespace {

/// How a camera shows the building. Shares are of the screen.
struct Shot {
  float widthShare;
  float heightShare;
  float centreHeight;  ///< Where the building's middle appears, from the bottom.
  float elevation;     ///< Degrees above the building's middle.
};

/// The upgrades take the lower part of the screen before a level, and the gun a corner of it during one.
constexpr Shot kPreview{.widthShare = 0.7f, .heightShare = 0.38f, .centreHeight = 0.64f, .elevation = 8};
constexpr Shot kGameplay{.widthShare = 0.8f, .heightShare = 0.5f, .centreHeight = 0.55f, .elevation = 12};

/// Bullets start five units in front of the camera, and the gift box flies at twelve.
constexpr float kLeastClearance = 15;

/// A map keeps its scenery low within this many of its own units.
constexpr float kMapOrbit = 20;
constexpr Vec2 kHazeRange{1.05f, 4};  ///< In camera distances.

/// Returns the camera's distance from the building's middle.
float Aim(VirtualCamera& camera, const Shot& shot, const Bounds& building) {
  const Vec3 size = building.Size();
  const float diagonal = glm::length(Vec2(size.x, size.z));
  // It is seen from every side: between its longer front and its diagonal.
  const float width = (std::max(size.x, size.z) + diagonal) / 2;

  const float viewHeight = 2 * std::tan(glm::radians(Framing::kFieldOfView / 2));
  const float viewWidth = viewHeight * Screen::Size().x / Screen::Size().y;
  const float distance = std::max({width / (viewWidth * shot.widthShare),
                                   size.y / (viewHeight * shot.heightShare), diagonal / 2 + kLeastClearance});

  const Quat tilt = FromEuler({shot.elevation, 0, 0});
  const Vec3 middle{0, building.Centre().y, 0};
  camera.SetFollowOffset(middle - tilt * kForward * distance);
  camera.SetLookOffset(middle - tilt * kUp * ((shot.centreHeight - 0.5f) * viewHeight * distance));
  return distance;
}

void FitScenery(Environment& environment, const Bounds& building, float distance) {
  environment.Object().SetLocalScale(Vec3(distance / kMapOrbit));

  Environment::Settings air = environment.GetSettings();
  air.hazeStart = distance * kHazeRange.x;
  air.hazeEnd = distance * kHazeRange.y;
  // Pieces land beside the building, and cast their shadows there.
  const float spill = building.Size().y * 0.3f;
  air.shadowVolume = {building.min - Vec3(spill, 0, spill), building.max + Vec3(spill, 0, spill)};
  environment.SetSettings(air);
}

}  // namespace

void Framing::OnCreate() {
  const Subject* subject = parts.level->FindInChildren<Subject>();
  if (subject == nullptr) return;
  Fit(subject->bounds);
  Screen::OnResize().Subscribe(*this, [this, bounds = subject->bounds] { Fit(bounds); });
}

void Framing::Fit(const Bounds& building) const {
  const float distance = std::max(Aim(*parts.previewCamera, kPreview, building),
                                  Aim(*parts.gameplayCamera, kGameplay, building));
  if (auto* environment = parts.level->FindInChildren<Environment>())
    FitScenery(*environment, building, distance);

  const Vec3 size = building.Size();
  parts.finale->SetLocalScale(Vec3(std::max({size.x, size.y * 0.7f, size.z})));
}

}  // namespace Brokkel::App
