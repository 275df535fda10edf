/*
 * Builds the particle effects for shots, impacts, rocket smoke and the closing blast. Small
 * helpers turn a size and a duration into emitter settings, and the template functions stack those
 * settings from back to front. Textures are loaded while a template is being made, and its build
 * step then adds particle systems from the settings it has captured. Muzzle and impact effects go
 * through a pool and return on a timer, while the finale is built once per instance and left
 * inactive.
 */
#include "app/world/effects.h"

#include <vector>

#include "app/world/templates.h"
#include "core/game_config.h"
#include "framework/pools/pool_supporter.h"

namespace Brokkel::App {
namespace {

using Emitter = ParticleSystem::Settings;

constexpr Color kWhiteHot = Color::Hex(0xFFF6C8);
constexpr Color kYellow = Color::Hex(0xFFD23E);
constexpr Color kOrange = Color::Hex(0xFF8A24);
constexpr Color kRed = Color::Hex(0xF4512C);

std::shared_ptr<const Texture> Sprite(const std::string& name) {
  return LoadTexture("effects/" + name + ".png");
}

// In all of these, `size` is how many units the whole thing is across.

Emitter Flash(float size, float seconds, Color color) {
  // One still particle, with both ends of its lifetime equal. It starts at 0.7 to 0.9 of `size`
  // and grows by 1.3, so it ends at about 0.91 to 1.17 of `size`.
  return {.texture = Sprite("flash"),
          .burst = 1,
          .lifetime = Vec2(seconds),
          .size = Vec2(0.7f, 0.9f) * size,
          .colors = {color},
          .growth = 1.3f,
          .fade = 0.4f};
}

Emitter Cloud(float size, int puffs, float seconds, std::vector<Color> colors) {
  // Speed and drag are divided by `seconds`, so a shorter cloud opens faster and brakes harder,
  // and spreads about as far. With size 2 over 0.45 seconds, puffs leave at 2.2 to 6.7 units a
  // second. The negative gravity makes them rise.
  return {.texture = Sprite("puff"),
          .burst = puffs,
          .lifetime = Vec2(0.6f, 1) * seconds,
          .size = Vec2(0.2f, 0.34f) * size,
          .speed = Vec2(0.5f, 1.5f) * size / seconds,
          .radius = 0.15f * size,
          .spin = 70,
          .colors = std::move(colors),
          .gravity = -0.5f * size,
          .drag = 4 / seconds,
          .growth = 1.8f,
          .fade = 0.55f};
}

Emitter Smoke(float size, int puffs, float seconds) {
  return Cloud(size, puffs, seconds, {Color::Hex(0xFFFFFF, 0.8f), Color::Hex(0xE6E2DE, 0.8f)});
}

Emitter Fire(float size, int puffs, float seconds) {
  // Yellow and orange are listed twice, so each holds two of the five entries against one for red.
  return Cloud(size, puffs, seconds, {kYellow, kYellow, kOrange, kOrange, kRed});
}

Emitter Sparks(float size, int count, float seconds) {
  return {.texture = Sprite("spark"),
          .burst = count,
          .lifetime = Vec2(0.5f, 1) * seconds,
          .size = Vec2(0.08f, 0.16f) * size,
          .speed = Vec2(0.7f, 1.5f) * size / seconds,
          .spin = 400,
          .colors = {kWhiteHot, kYellow},
          .gravity = size,
          .drag = 1 / seconds,
          .growth = 0.4f};
}

Emitter ShockRing(float size, float seconds) {
  // The ring starts at a fifth of `size` because its growth is 6: with size 6 it opens from 1.2
  // units to 7.2.
  return {.texture = Sprite("ring"),
          .burst = 1,
          .lifetime = Vec2(seconds),
          .size = Vec2(size / 5),
          .colors = {kWhiteHot.WithAlpha(0.8f)},
          .growth = 6,
          .fade = 0.8f};
}

Emitter Rubble() {
  // Sizes and speeds are fixed, for a building one unit across. Framing scales the finale's root
  // to fit the real one.
  return {.burst = 260,
          .lifetime = {1.2f, 2.2f},
          .size = {0.02f, 0.045f},
          .speed = {0.6f, 2.1f},
          .spread = 70,
          .radius = 0.3f,
          .spin = 500,
          .colors = {kYellow, kRed, kWhite, Color::Hex(0x3FA9F5), Color::Hex(0x5FD34A), Color::Hex(0xA66BFF)},
          .gravity = 2.2f,
          .fade = 0.25f,
          .floor = 0};
}

/// Later emitters are drawn over earlier ones.
Template Pooled(std::string name, int layer, float seconds, std::vector<Emitter> emitters) {
  // The settings are captured by value, so the template outlives this call and can build many
  // instances. `seconds` must outlast the longest particle, or the pool takes the effect back
  // while it still shows: the rocket impact allows 1 second for smoke that lives up to 0.9.
  return {std::move(name), [=, emitters = std::move(emitters)](SceneObject& root) {
            root.SetLayer(layer);
            root.Add<Pavok::PoolSupporter>(Pavok::PoolSupporter::Settings{.timer = seconds});
            for (const Emitter& emitter : emitters) root.Add<ParticleSystem>(emitter);
          }};
}

}  // namespace

Template MuzzleTemplate(GunType gunType) {
  if (gunType == GunType::MachineGun) {
    // The gun layer is left out of the main camera's mask and drawn by the gun camera, so a flash
    // appears with the gun and not in the world.
    return Pooled("Muzzle Flash", GameConfig::GunLayer, 0.1f,
                  {Flash(0.5f, 0.07f, kOrange), Flash(0.3f, 0.07f, kWhiteHot)});
  }
  return Pooled("Launch Flash", GameConfig::GunLayer, 0.5f,
                {Smoke(0.5f, 6, 0.45f), Flash(0.8f, 0.1f, kOrange), Flash(0.5f, 0.1f, kWhiteHot)});
}

Template ImpactTemplate(GunType gunType) {
  if (gunType == GunType::MachineGun) {
    return Pooled("Round Impact", kDefaultLayer, 0.5f,
                  {Smoke(2, 3, 0.45f), Flash(2, 0.1f, kYellow), Sparks(2.2f, 4, 0.3f)});
  }
  return Pooled("Rocket Impact", kDefaultLayer, 1,
                {Smoke(5.5f, 8, 0.9f), Fire(4.6f, 10, 0.45f), ShockRing(6, 0.3f), Flash(6, 0.14f, kWhiteHot),
                 Sparks(6, 12, 0.6f)});
}

Emitter RocketExhaust() {
  // A steady stream instead of a burst: 60 puffs a second that live 0.3 to 0.45 seconds leave
  // about 18 to 27 in the air at once.
  return {.texture = Sprite("puff"),
          .rate = 60,
          .duration = 10,
          .lifetime = {0.3f, 0.45f},
          .size = {0.25f, 0.35f},
          .speed = {0.2f, 0.8f},
          .spin = 90,
          .colors = {kWhite.WithAlpha(0.8f)},
          .growth = 2.6f,
          .fade = 0.8f};
}

Template FinaleTemplate() {
  const std::vector emitters{Rubble(),
                             Smoke(1.3f, 12, 1.6f),
                             Fire(1.1f, 14, 0.8f),
                             ShockRing(1.8f, 0.5f),
                             Flash(1.6f, 0.22f, kWhiteHot),
                             Sparks(1.2f, 24, 1.1f)};
  return {"Finale", [emitters](SceneObject& root) {
            SceneObject& centre = root.AddChild("Blast");
            // The blast sits on a child, so the root's origin stays at the building's foot.
            // Scaling the root lifts the blast too: at scale 7 its centre is 3.15 units up.
            centre.SetLocalPosition({0, 0.45f, 0});
            for (const Emitter& emitter : emitters) centre.Add<ParticleSystem>(emitter);
            // Left inactive, so the blast doesn't go off when the scene is built.
            root.SetActive(false);
          }};
}

}  // namespace Brokkel::App
