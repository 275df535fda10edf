#pragma once

#include <memory>
#include <vector>

#include "core/data/gun_so.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/animator.h"

namespace Brokkel::Runtime {

/// The root of a gun's model. Needs an Animator with the state "Shoot" on its object.
class Gun final : public Component {
 public:
  /// `bulletSpawn` is a child at the muzzle.
  explicit Gun(Ref<SceneObject> bulletSpawn) : bulletSpawn(bulletSpawn) {}

  SceneObject& BulletSpawn() const { return *bulletSpawn; }

  void PlayShootAnim() { anim->Play("Shoot"); }

  /// At least `total` world points around the muzzle, in whole rings of 1, 3, 5... that are `radius` apart.
  std::vector<Vec3> BulletSpawnCoords(int total, float radius) const;

  const std::shared_ptr<const GunSO>& Source() const { return source; }
  void SetSource(std::shared_ptr<const GunSO> asset) { source = std::move(asset); }

 private:
  void OnCreate() override { anim = Object().Get<Animator>(); }

  Ref<SceneObject> bulletSpawn;
  Ref<Animator> anim;
  std::shared_ptr<const GunSO> source;
};

}  // namespace Brokkel::Runtime
