/*
 * Makes the templates for the gun in the player's view and for the bullets it fires. Models,
 * tuning and effects are gathered when a template is made, and its build step attaches them to
 * each new object. A gun gets a muzzle point worked out from its mesh, and a bullet carries the
 * template of its own impact.
 */
#include <algorithm>

#include "app/data/tuning_data.h"
#include "app/world/effects.h"
#include "app/world/templates.h"
#include "app/world/voxel_model.h"
#include "engine/widgets/animator.h"
#include "gameplay/guns/bullet.h"
#include "gameplay/guns/gun.h"
#include "gameplay/guns/trail_plugin.h"

namespace Brokkel::App {
namespace {

using namespace Runtime;

/// Fifty cells come to one unit, unless that would make a gun so bulky that it hides the building.
constexpr float kGunScale = 0.1f;
constexpr float kMostGunWidth = 0.3f;
constexpr float kRocketScale = 0.22f;

/// The middle of a model's foremost face.
Vec3 MuzzleOf(const Mesh& mesh) {
  // Starts inside out, with the corners swapped, so the first vertex accepted sets both corners
  // and later ones widen the box.
  Bounds face{mesh.GetBounds().max, mesh.GetBounds().min};
  for (const Vec3& position : mesh.Data().positions) {
    // The margin, in the model's units, lets in front vertices that rounding has set slightly
    // back.
    if (position.z > mesh.GetBounds().max.z - 0.01f)
      face = {glm::min(face.min, position), glm::max(face.max, position)};
  }
  return face.Centre();
}

TrailRenderer::Settings Tracer(GunType gunType) {
  const bool isRocket = gunType == GunType::RocketLauncher;
  return {.seconds = isRocket ? 0.1f : 0.07f,
          .headWidth = isRocket ? 0.4f : 0.26f,
          .tailWidth = 0.05f,
          .headColor = Color::Hex(0xFFF2A0),
          .tailColor = Color::Hex(0xFF8A24, 0.3f),
          .texture = LoadTexture("effects/streak.png")};
}

}  // namespace

Template GunTemplate(const std::string& voxFile) {
  return {
      "Gun", [model = VoxelModel::Load(voxFile)](SceneObject& root) {
        SceneObject& body = root.AddChild("Body");
        // A model 5 units wide gets 0.3 / 5 = 0.06, while one up to 3 wide keeps the full 0.1.
        const float scale = std::min(kGunScale, kMostGunWidth / model->mesh->GetBounds().Size().x);
        model->AddCentred(body, scale);

        SceneObject& muzzle = root.AddChild("Muzzle");
        // Repeats the shift and scale that AddCentred gives the mesh, so the two must change
        // together. The muzzle hangs from the root, not the body, so the kick doesn't move it.
        muzzle.SetLocalPosition((MuzzleOf(*model->mesh) - model->mesh->GetBounds().Centre()) * scale);

        // Starts at half strength so the recoil shows at once, peaks at 0.03 seconds and is back
        // at rest by 0.2.
        const Curve kick{{0, 0.5f}, {0.03f, 1, Ease::OutQuad}, {0.2f, 0, Ease::OutCubic}};
        root.Add<Animator>().AddState("Shoot").Move(body, {0, 0, -0.13f}, kick).Turn(body, {-4, 0, 0}, kick);
        root.Add<Gun>(muzzle);
      }};
}

Template BulletTemplate(GunType gunType) {
  const bool isRocket = gunType == GunType::RocketLauncher;
  const BulletTuning tuning = BulletTuningOf(gunType);
  const Bullet::Settings flight{.gunType = gunType,
                                .speed = tuning.speed,
                                .impactFx = ImpactTemplate(gunType),
                                .shakeForce = tuning.shakeForce};
  // Null for a machine gun round, which the build step takes as the sign to add neither model nor
  // exhaust.
  const auto rocket = isRocket ? VoxelModel::Load("models/rocket.vox") : nullptr;

  return {isRocket ? "Rocket" : "Round",
          [=, tracer = Tracer(gunType), exhaust = RocketExhaust()](SceneObject& root) {
            // A flight has no fixed length, so no timer returns the bullet as one does for the
            // effects.
            root.Add<Pavok::PoolSupporter>(Pavok::PoolSupporter::Settings{.autoReturn = false});
            root.Add<Bullet>(flight);
            if (rocket) {
              rocket->AddCentred(root, kRocketScale);
              root.Add<ParticleSystem>(exhaust);
            }
            root.Add<TrailRenderer>(tracer);
            root.Add<TrailPlugin>();
          }};
}

}  // namespace Brokkel::App
