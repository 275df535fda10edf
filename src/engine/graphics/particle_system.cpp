#include "engine/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// One ray serves a particle for this long, which is what makes thousands of them affordable.
constexpr float kLookAheadSeconds = 0.15f;
/// How much later than due a look may come: on a frame's boundary, and maybe put off for a frame or two. What
/// a look finds holds for this much longer than until the next, so that the move before a late look stays
/// within what the last one saw.
constexpr float kLateLookSeconds = kLookAheadSeconds * 0.3f;
constexpr float kRaySeconds = kLookAheadSeconds + kLateLookSeconds;
constexpr float kStill =
    0.3f;  ///< Units a second, under what gravity gives it in a frame and a bounce takes.
constexpr float kLooksWhileLying = 4;  ///< Times as long between looks.
constexpr float kGrip = 0.7f;          ///< The share of its sliding and spinning that a bounce leaves.

/// A particle whose way for this long meets no collider's box needs no ray for as long. Most debris flies
/// clear of what it could strike for a while, and finds that for the cost of a few boxes.
constexpr float kClearWaySeconds = 3 * kLookAheadSeconds;

/// The box that holds a particle, of its size, over the next `seconds` of its throw.
Bounds WayOver(const Particle& particle, float seconds, float gravity) {
  const Vec3 end = particle.position + particle.velocity * seconds - kUp * (gravity * seconds * seconds / 2);
  Bounds box{glm::min(particle.position, end), glm::max(particle.position, end)};
  // The top of its throw lies between.
  if (particle.velocity.y > 0 && gravity > 0 && particle.velocity.y < gravity * seconds) {
    box.max.y =
        std::max(box.max.y, particle.position.y + particle.velocity.y * particle.velocity.y / (2 * gravity));
  }
  return {box.min - particle.size, box.max + particle.size};
}

/// How far a particle, of its size, has gone through a plane given as its normal and offset.
float Depth(const Particle& particle, Vec4 plane) {
  return plane.w + particle.size / 2 - glm::dot(Vec3(plane), particle.position);
}

float ScaleOf(const SceneObject& object) {
  return glm::length(Vec3(object.LocalToWorld()[0]));
}

/// Within the cone whose half angle has this cosine: -1 for any way at all.
Vec3 RandomDirection(RandomStream& random, float leastCosine) {
  // A point drawn evenly over the unit disc gives an even turn about the axis, and in its squared distance
  // from the centre an even share of the cap's height, which is what spreads directions evenly over the cap.
  // A blast throws thousands of pieces in one frame: this costs a third of a sine and a cosine.
  Vec2 disc;
  float share = 0;
  do {
    disc = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    share = glm::dot(disc, disc);
  } while (share > 1 || share == 0);
  const float z = leastCosine + (1 - leastCosine) * share;
  return {disc * std::sqrt(std::max(1 - z * z, 0.0f) / share), z};
}

}  // namespace

void ParticleSystem::Play() {
  playing = true;
  burstIsDue = true;
  playedSeconds = 0;
}

void ParticleSystem::StopAndClear() {
  playing = false;
  particles.clear();
}

void ParticleSystem::Emit(int count) {
  const float scale = ScaleOf(Object());
  const Quat aim = Object().Rotation() * LookRotation(settings.direction);
  const Vec3 origin = Object().Position();
  const auto draw = [this](Vec2 range) { return random.Range(range.x, range.y); };
  const float spread = std::cos(glm::radians(settings.spread));

  for (count = std::min(count, settings.maxParticles - int(particles.size())); count > 0; --count) {
    const Vec3 way = aim * RandomDirection(random, spread) * scale;
    AddSpinning({.position = origin + way * draw({0, settings.radius}),
                 .velocity = way * draw(settings.speed),
                 .color = settings.colors[random.Range(0, int(settings.colors.size()))].ToBytes(),
                 .size = draw(settings.size) * scale,
                 .lifetime = draw(settings.lifetime)});
  }
}

void ParticleSystem::Emit(std::span<const Particle> given) {
  const size_t room = size_t(std::max(settings.maxParticles - int(particles.size()), 0));
  const std::span taken = given.first(std::min(given.size(), room));
  particles.reserve(particles.size() + taken.size());
  for (const Particle& particle : taken) AddSpinning(particle);
}

void ParticleSystem::Emit(std::vector<Particle>&& spun, const Spinner& spinner) {
  const size_t room = size_t(std::max(settings.maxParticles - int(particles.size()), 0));
  if (spinner.system != this || spinner.from != random || room < spun.size() ||
      spinner.spin != settings.spin || spinner.textured != (settings.texture != nullptr)) {
    return Emit(spun);
  }
  if (particles.empty() && particles.capacity() < spun.size()) {
    std::swap(particles, spun);
  } else {
    particles.insert(particles.end(), spun.begin(), spun.end());
  }
  random = spinner.stream;
}

void ParticleSystem::Spinner::Spin(std::span<Particle> given) {
  for (Particle& particle : given) ParticleSystem::Spin(particle, stream, textured, spin);
}

void ParticleSystem::AddSpinning(Particle particle) {
  Spin(particle, random, settings.texture != nullptr, settings.spin);
  particles.push_back(particle);
}

void ParticleSystem::Spin(Particle& particle, RandomStream& random, bool textured, float spin) {
  const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  particle.spinAxis = RandomDirection(random, -1);
  particle.angle = textured ? draw({0, kFullTurn}) : 0;
  particle.spin = glm::radians(draw({-spin, spin}));
  // Staggered, so that a batch doesn't cast all of its rays in one frame.
  particle.nextLook = draw({0, kLookAheadSeconds / 2});
  // Nothing has looked ahead for it yet: its first look waits for no other.
  particle.coveredUntil = particle.nextLook;
}

void ParticleSystem::Draw(const Camera& camera, DrawList& list) const {
  const Vec3 right = camera.Object().Right();
  const Vec3 up = camera.Object().Up();
  for (const Particle& p : particles) {
    const float life = p.age / p.lifetime;
    const float presence = std::min((1 - life) / std::max(settings.fade, 1e-3f), 1.0f);
    const float size = p.size * glm::mix(1.0f, settings.growth, life * (2 - life));
    if (!settings.texture) {
      list.cubes.push_back({p.position, size * presence, glm::angleAxis(p.angle, p.spinAxis), p.color});
      continue;
    }
    const Vec3 x = (right * std::cos(p.angle) + up * std::sin(p.angle)) * (size / 2);
    const Vec3 y = (up * std::cos(p.angle) - right * std::sin(p.angle)) * (size / 2);
    Color32 color = p.color;
    color.a = uint8_t(float(color.a) * presence);
    list.AddQuad({{{p.position - x - y, {0, 0}, color},
                   {p.position - x + y, {0, 1}, color},
                   {p.position + x + y, {1, 1}, color},
                   {p.position + x - y, {1, 0}, color}}},
                 settings.texture.get(), settings.blend);
  }
}

void ParticleSystem::AdvanceAll(float seconds) {
  // The main thread's alone, and kept for its room: some system plays in nearly every frame.
  static std::vector<ParticleSystem*> moving;
  moving.clear();
  for (ParticleSystem* system : Roster<ParticleSystem>::All()) {
    if (system->playing) moving.push_back(system);
  }
  LookAheadAll(moving, seconds);
  // A system that finishes may deactivate its object, and other systems with it.
  std::vector<ParticleSystem*> finished;
  for (ParticleSystem* system : moving) {
    system->Advance(seconds);
    if (!system->playing && system->settings.deactivateWhenDone) finished.push_back(system);
  }
  for (ParticleSystem* system : finished) system->Object().SetActive(false);
}

void ParticleSystem::LookAheadAll(std::span<ParticleSystem* const> systems, float seconds) {
  static std::vector<ParticleSystem*> lookers;  // The main thread's alone, and kept for its room.
  lookers.clear();
  for (ParticleSystem* system : systems) {
    if (system->FindDueLooks(seconds)) lookers.push_back(system);
  }
  // Each shot or blast has a system of its own, whose looks alone are too few to share among the workers:
  // those that collide with the same layers look together.
  for (auto rest = lookers.begin(); rest != lookers.end();) {
    const LayerMask mask = (*rest)->settings.collidesWith;
    const auto others = std::partition(rest, lookers.end(), [mask](const ParticleSystem* system) {
      return system->settings.collidesWith == mask;
    });
    LookAheadTogether({rest, others}, mask, seconds);
    rest = others;
  }
}

namespace {

/// Where each system's share of one list starts, with the list's end last: `add` puts a system's share on.
template <class T, class Add>
void Gather(std::span<ParticleSystem* const> systems, std::vector<T>& list, std::vector<size_t>& firsts,
            const Add& add) {
  list.clear();
  firsts.clear();
  for (ParticleSystem* system : systems) {
    firsts.push_back(list.size());
    add(*system, list);
  }
  firsts.push_back(list.size());
}

template <class T>
std::span<const T> ShareOf(const std::vector<T>& answers, const std::vector<size_t>& firsts, size_t k) {
  return std::span(answers).subspan(firsts[k], firsts[k + 1] - firsts[k]);
}

}  // namespace

void ParticleSystem::LookAheadTogether(std::span<ParticleSystem* const> systems, LayerMask mask,
                                       float seconds) {
  // The main thread's alone, and kept for their room.
  static std::vector<Bounds> boxes;
  static std::vector<Physics::RayQuery> rays;
  static std::vector<size_t> boxesOf;
  static std::vector<size_t> raysOf;

  Gather(systems, boxes, boxesOf,
         [](const ParticleSystem& system, auto& list) { system.AddClearWayBoxes(list); });
  const std::vector<uint8_t> meets = boxes.empty() ? std::vector<uint8_t>() : Physics::MeetAny(boxes, mask);
  for (size_t k = 0; k < systems.size(); ++k) {
    systems[k]->SkipThoseWithAClearWay(ShareOf(meets, boxesOf, k));
    systems[k]->PutOffWhatCanWait(seconds);
  }

  Gather(systems, rays, raysOf, [](const ParticleSystem& system, auto& list) { system.AddRays(list); });
  if (rays.empty()) return;
  const auto hits = Physics::RaycastEach(rays, mask);
  for (size_t k = 0; k < systems.size(); ++k) systems[k]->TakeHits(ShareOf(hits, raysOf, k));
}

void ParticleSystem::OnEnable() {
  Visual::OnEnable();
  Roster<ParticleSystem>::Join(*this);
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Visual::OnDisable();
  Roster<ParticleSystem>::Leave(*this);
  StopAndClear();
}

void ParticleSystem::Advance(float seconds) {
  const float fall = settings.gravity * ScaleOf(Object()) * seconds;
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed - kUp * fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    // Most are clear of both planes, and pass with a product each.
    if (particle.obstacle != Vec4(0)) {
      if (const float depth = Depth(particle, particle.obstacle); depth > 0)
        Bounce(particle, particle.obstacle, depth);
    }
    if (settings.floor) {
      const Vec4 floor(kUp, *settings.floor);
      if (const float depth = Depth(particle, floor); depth > 0) Bounce(particle, floor, depth);
    }
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  EmitDue(seconds);
  playing = !particles.empty() || (settings.rate > 0 && playedSeconds < settings.duration);
}

void ParticleSystem::EmitDue(float seconds) {
  const auto emittedBy = [this](float time) {
    return int(std::min(time, settings.duration) * settings.rate);
  };
  const int burst = std::exchange(burstIsDue, false) ? settings.burst : 0;
  const int due = burst + emittedBy(playedSeconds + seconds) - emittedBy(playedSeconds);
  if (due > 0) Emit(due);
  playedSeconds += seconds;
}

bool ParticleSystem::FindDueLooks(float seconds) {
  looking.clear();
  if (settings.collidesWith == 0) return false;
  // A look holds a little past the next, for a frame that comes late. A frame longer than that would carry
  // a particle past what its last look saw, so one whose look would run out within it looks now.
  const bool longFrame = seconds > kLateLookSeconds;
  for (size_t i = 0; i < particles.size(); ++i) {
    const Particle& particle = particles[i];
    if (particle.age >= particle.nextLook || (longFrame && particle.coveredUntil < particle.age + seconds))
      looking.push_back(i);
  }
  return !looking.empty();
}

void ParticleSystem::AddClearWayBoxes(std::vector<Bounds>& boxes) const {
  // Drag would bend the way out of the box worked out here.
  if (settings.drag != 0) return;
  const float gravity = settings.gravity * ScaleOf(Object());
  for (const size_t i : looking)
    boxes.push_back(WayOver(particles[i], kClearWaySeconds + kLateLookSeconds, gravity));
}

void ParticleSystem::SkipThoseWithAClearWay(std::span<const uint8_t> meets) {
  if (meets.empty()) return;
  size_t kept = 0;
  for (size_t k = 0; k < looking.size(); ++k) {
    Particle& particle = particles[looking[k]];
    if (meets[k] != 0) {
      looking[kept++] = looking[k];
      continue;
    }
    particle.obstacle = Vec4(0);
    particle.nextLook = particle.age + kClearWaySeconds;
    particle.coveredUntil = particle.nextLook + kLateLookSeconds;
  }
  looking.resize(kept);
}

void ParticleSystem::PutOffWhatCanWait(float seconds) {
  if (std::ssize(looking) <= settings.maxCollisionShapes) return;
  // One that waits keeps the obstacle it found last, which its move over this frame must not pass.
  const auto mustLook = [&](size_t i) { return particles[i].coveredUntil < particles[i].age + seconds; };
  const auto urgent = std::ranges::count_if(looking, mustLook);
  auto room = std::max(settings.maxCollisionShapes - urgent, std::ptrdiff_t(0));
  std::erase_if(looking, [&](size_t i) { return !mustLook(i) && room-- <= 0; });
}

void ParticleSystem::AddRays(std::vector<Physics::RayQuery>& rays) const {
  for (const size_t i : looking) {
    const Particle& particle = particles[i];
    const Vec3 way = particle.velocity * kRaySeconds -
                     kUp * ((settings.gravity * kRaySeconds * kRaySeconds + particle.size) / 2);
    rays.push_back({{particle.position, NormalizeOrZero(way)}, glm::length(way) + particle.size / 2});
  }
}

void ParticleSystem::TakeHits(std::span<const std::optional<RaycastHit>> hits) {
  for (size_t i = 0; i < looking.size(); ++i) {
    Particle& particle = particles[looking[i]];
    particle.obstacle = hits[i] ? Vec4(hits[i]->normal, glm::dot(hits[i]->normal, hits[i]->point)) : Vec4(0);
    // One that lies still on what it found can reach nothing else, and looks again only in case that goes.
    const bool lies = particle.obstacle != Vec4(0) && glm::length(particle.velocity) < kStill;
    particle.nextLook = particle.age + kLookAheadSeconds * (lies ? kLooksWhileLying : 1);
    particle.coveredUntil = particle.nextLook + kLateLookSeconds;
  }
}

void ParticleSystem::Bounce(Particle& particle, Vec4 plane, float depth) const {
  const Vec3 normal(plane);
  particle.position += normal * depth;

  const float approach = glm::dot(particle.velocity, normal);
  if (approach >= 0) return;
  particle.velocity = (particle.velocity - normal * approach) * kGrip - normal * (approach * settings.bounce);
  particle.spin *= kGrip;
}

}  // namespace Engine
