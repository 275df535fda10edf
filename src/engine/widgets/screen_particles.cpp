/*
 * Plays a burst without moving its particles step by step. Enabling draws the random values of
 * each particle once, and painting works out place, size, turn and fade from its age alone. The
 * update only advances the clock they share, drops those whose life is over and raises the event
 * when none are left. Painting therefore changes no state, and the paths don't depend on the frame
 * rate.
 */
#include "engine/widgets/screen_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/timing/ease.h"
#include "engine/timing/time.h"

namespace Engine {
namespace {

// Shares of a particle's life.
constexpr float kGrownAt = 0.1f;
constexpr float kHomingFrom = 0.4f;
constexpr float kFadingFrom = 0.8f;

// PositionOf divides by the drag, so a setting of zero is lifted to this.
constexpr float kLeastDrag = 0.01f;

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Stays 0 up to `from`, then rises evenly to 1 at the end of life: from 0.8, a share of 0.9 gives
// 0.5.
float ShareAfter(float from, float share) {
  return std::max(0.0f, (share - from) / (1 - from));
}

}  // namespace

void ScreenParticles::OnEnable() {
  RandomStream random = Random::Fork();
  const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  const Rect area = LocalRect();

  particles.clear();
  for (int i = 0; i < settings.count; ++i) {
    const Vec2 heading = Heading(within(settings.direction));
    particles.push_back(
        {.birth = settings.emitSeconds * float(i) / float(settings.count),
         .lifetime = within(settings.lifetime),
         .start = area.min + area.size * Vec2{random.Value(), random.Value()},
         .velocity = heading * within(settings.speed),
         .size = within(settings.size),
         .spin = within(settings.spin),
         .phase = within({0, 360}),
         .color = settings.colors.empty() ? kWhite : settings.colors[i % settings.colors.size()]});
  }
  elapsed = 0;
  // Set even when the count is 0, so an empty burst still raises its event, at the next update.
  playing = true;
}

void ScreenParticles::OnUpdate() {
  if (!playing) return;
  elapsed += Time::Delta();
  std::erase_if(particles, [this](const Particle& p) { return elapsed >= p.birth + p.lifetime; });
  // Cleared before the event goes out, so a handler that starts a new burst doesn't have its flag
  // overwritten.
  playing = !particles.empty();
  if (!playing) OnLastParticleFinished.Raise();
}

Vec2 ScreenParticles::PositionOf(const Particle& particle, float age) const {
  const float drag = std::max(settings.drag, kLeastDrag);
  const Vec2 terminal(0, -settings.gravity / drag);
  // The exact path under gravity and a drag proportional to speed. At age 0 it is the start; later
  // the launch speed dies away and the fall settles at gravity / drag, so 300 with a drag of 2
  // ends at 150 units a second.
  const Vec2 free =
      particle.start + terminal * age + (particle.velocity - terminal) * (1 - std::exp(-drag * age)) / drag;
  if (!settings.target) return free;

  const Vec2 goal = Object().InverseTransformPoint(settings.target->Position());
  // The share reaches 1 at the end of life, so the particle arrives at the target's present place
  // even if that has moved.
  return glm::mix(free, goal, Evaluate(Ease::InQuad, ShareAfter(kHomingFrom, age / particle.lifetime)));
}

void ScreenParticles::Paint(const Brush& brush) const {
  for (const Particle& particle : particles) {
    const float age = elapsed - particle.birth;
    if (age <= 0) continue;
    const float share = age / particle.lifetime;
    const float fade = settings.target ? 1 : 1 - ShareAfter(kFadingFrom, share);

    const float radius = particle.size / 2 * std::min(1.0f, share / kGrownAt);
    const Vec2 right = Heading(particle.spin != 0 ? particle.phase + particle.spin * age : 0) * radius;
    // The cosine squashes the picture along one axis and mirrors it when negative, which looks
    // like a turn in depth.
    const float tilt = settings.flutter != 0 ? Heading(particle.phase + 360 * settings.flutter * age).x : 1;
    const Vec2 up = Vec2(-right.y, right.x) * tilt;
    const Vec2 at = PositionOf(particle, age);
    brush.Quad({at - right - up, at - right + up, at + right + up, at + right - up},
               CornersOf(Brush::kWholeTexture), settings.texture.get(),
               particle.color.WithAlpha(particle.color.a * fade * Alpha()));
  }
}

}  // namespace Engine
