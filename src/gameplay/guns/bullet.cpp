/*
 * Flies a pooled bullet in a straight line and sets off its explosion, effects, sound and
 * vibration on a hit. It must be placed before MoveTo, which takes the direction from where it
 * stands and arms it through isShoot. Each update moves it and then casts a ray over the step just
 * taken; a hit or the end of its lifetime returns it to the pool.
 */
#include "gameplay/guns/bullet.h"

#include "core/game_config.h"
#include "engine/physics/physics.h"
#include "engine/timing/time.h"
#include "framework/services/service_container.h"
#include "gameplay/level/gift_box.h"
#include "voxel/destruction/effect_handler.h"

namespace Brokkel::Runtime {
namespace {

/// Puts the explosion inside the voxel that was hit rather than in the air before it.
constexpr float kPenetration = 0.01f;

}  // namespace

Bullet& Bullet::SetDamage(int damage) {
  radius = damage;
  return *this;
}

void Bullet::MoveTo(Vec3 pos) {
  lastPosition = Object().Position();
  direct = NormalizeOrZero(pos - lastPosition);
  Object().SetRotation(LookRotation(direct));
  // A pooled bullet is launched many times, so the countdown has to start afresh here.
  lifetime = MaxLifetime;
  isShoot = true;
}

void Bullet::OnCreate() {
  pool = Object().Get<Pavok::PoolSupporter>();
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  vibrationHandler = ServiceContainer::Global().Get<IVibrationHandler>();
  explodable = ServiceContainer::Scene().Factory<EffectHandler>(true);
}

void Bullet::OnUpdate() {
  if (!isShoot) return;
  const float step = settings.speed * Time::Delta();
  Object().SetPosition(Object().Position() + direct * step);

  // The ray covers the whole step, so thin things aren't jumped over: at 60 units a second, a
  // frame of 0.05 s moves the bullet 3 units.
  if (const auto hit = Physics::Raycast({lastPosition, direct}, step, GameConfig::BulletImpactMask)) {
    // Look first: the explosion may take the collider away.
    const Ref<GiftBox> giftBox = hit->collider->Object().FindInParents<GiftBox>();
    Explode(hit->point + direct * kPenetration);
    if (giftBox) giftBox->Explosion();
  }
  lastPosition = Object().Position();
  lifetime -= Time::Delta();
  if (lifetime <= 0) DisableBullet();
}

void Bullet::Explode(Vec3 point) {
  const bool isRocket = settings.gunType == GunType::RocketLauncher;
  explodable->DoExplosion(point, radius, settings.shakeForce);
  DisableBullet();
  Pavok::PoolSupporter::Spawn(settings.impactFx, Object().Position());
  soundHandler->PlaySFX(isRocket ? GameConfig::RocketImpact : GameConfig::MG_Impact, 1, false);
  vibrationHandler->Haptic(HapticType::MediumImpact);
}

void Bullet::DisableBullet() {
  pool->ToPool();
  // Keeps OnUpdate idle until the next MoveTo.
  isShoot = false;
}

}  // namespace Brokkel::Runtime
