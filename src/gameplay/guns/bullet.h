#pragma once

#include "core/enums.h"
#include "core/interfaces/destruction.h"
#include "core/interfaces/feedback.h"
#include "engine/scene/template.h"
#include "framework/pools/pool_supporter.h"

namespace Brokkel::Runtime {

/// A pooled round or rocket. It flies straight and explodes on the first thing in its way.
class Bullet final : public Component {
 public:
  struct Settings {
    GunType gunType = GunType::MachineGun;
    float speed = 60;         ///< Units a second.
    Template impactFx;        ///< Pooled.
    float shakeForce = 0.5f;  ///< Of the camera's shake at a hit. 2 is strong.
  };

  explicit Bullet(Settings settings) : settings(std::move(settings)) {}

  /// Sets the radius of its explosion, in voxels.
  Bullet& SetDamage(int damage);

  /// Launches it from where it is towards a world point.
  void MoveTo(Vec3 pos);

 private:
  static constexpr float MaxLifetime = 10;  ///< Seconds of flight before it gives up.

  void OnCreate() override;
  void OnUpdate() override;

  void Explode(Vec3 point);
  void DisableBullet();

  Settings settings;
  int radius = 10;
  float lifetime = MaxLifetime;
  Vec3 direct{0};
  Vec3 lastPosition{0};
  bool isShoot = false;

  Ref<Pavok::PoolSupporter> pool;
  Ref<IExplodable> explodable;
  Ref<ISoundHandler> soundHandler;
  Ref<IVibrationHandler> vibrationHandler;
};

}  // namespace Brokkel::Runtime
