#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/visual.h"
#include "engine/physics/physics.h"
#include "engine/scene/layer.h"

namespace Engine {

/// In the world's space.
struct Particle {
  Vec3 position{0};
  Vec3 velocity{0};
  Color32 color;
  float size = 1;      ///< Units across.
  float lifetime = 1;  ///< Seconds.
  float age = 0;

  Vec3 spinAxis = kUp;
  float angle = 0;  ///< Radians.
  float spin = 0;   ///< Radians a second.

  Vec4 obstacle{0};        ///< The plane that it is heading for, as its normal and offset. Zero: none.
  float nextLook = 0;      ///< The age at which it next looks ahead.
  float coveredUntil = 0;  ///< The age up to which its last look holds: it must look again before then.
};

/// Throws out small things that live for a moment: tumbling cubes, or pictures that face the camera. Speeds
/// and sizes grow with its object's scale.
class ParticleSystem final : public Visual {
 public:
  /// A Vec2 is a range to draw from.
  struct Settings {
    std::shared_ptr<const Texture> texture;  ///< None: cubes.
    DrawList::Blend blend = DrawList::Blend::Alpha;

    int burst = 0;       ///< Emitted when it starts to play.
    float rate = 0;      ///< Emitted each second...
    float duration = 0;  ///< ...for so many seconds.
    int maxParticles = 1000;
    bool playOnEnable = true;
    bool deactivateWhenDone = false;

    Vec2 lifetime{1};
    Vec2 size{1};
    Vec2 speed{0};
    Vec3 direction = kUp;  ///< In the object's space.
    float spread = 180;    ///< Degrees from `direction`.
    float radius = 0;      ///< They start up to this far out along their way.
    float spin = 0;        ///< Degrees a second, at the most.
    std::vector<Color> colors{kWhite};

    float gravity = 0;  ///< Units a second squared, downwards.
    float drag = 0;     ///< The share of their speed that a second takes, roughly.
    float growth = 1;   ///< Their size at the end, as a multiple of that at the start.
    float fade = 0.5f;  ///< The last share of their life, in which pictures fade and cubes shrink away.

    std::optional<float> floor;  ///< The height of a plane that they bounce on, which costs no ray.
    LayerMask collidesWith = 0;
    /// Rays cast in one frame, at the most, but for those whose last look runs out within the frame: the
    /// rest wait for a later frame, which spreads the looks of a batch thrown at once.
    int maxCollisionShapes = 256;
    float bounce = 0.35f;
  };

  explicit ParticleSystem(Settings settings) : settings(std::move(settings)) {}

  Settings& GetSettings() { return settings; }

  /// Starts from the beginning. The burst comes later in the frame, from where the object is by then.
  void Play();
  void StopAndClear();
  bool IsPlaying() const { return playing; }

  /// Adds particles at once, as far as there is room.
  void Emit(int count);
  /// The same, starting where and as they are told, but each with a spin and a first look ahead of its own.
  void Emit(std::span<const Particle> given);

  /// Draws what `Emit` would give each particle, ahead of time and from a copy of a system's stream, so that
  /// it may be done while the system is about other things.
  class Spinner {
   public:
    void Spin(std::span<Particle> given);

   private:
    friend class ParticleSystem;
    explicit Spinner(const ParticleSystem& system)
        : system(&system),
          from(system.random),
          stream(system.random),
          textured(system.settings.texture != nullptr),
          spin(system.settings.spin) {}

    const ParticleSystem* system;
    RandomStream from;
    RandomStream stream;
    bool textured;
    float spin;
  };
  Spinner SpinAhead() const { return Spinner(*this); }
  /// As `Emit`, for particles that `spinner` has spun in their order: where this system's stream still stands
  /// where the spinner's started, and there is room for all of them, they are taken as they are: by a system
  /// that holds none and would have to grow for them, the list itself.
  void Emit(std::vector<Particle>&& spun, const Spinner& spinner);
  std::span<Particle> Particles() { return particles; }

  void Draw(const Camera& camera, DrawList& list) const override;

  /// The frame's step that moves every playing system on.
  static void AdvanceAll(float seconds);

 private:
  void OnCreate() override { random = Random::Fork(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Moves the particles on, after their looks ahead.
  void Advance(float seconds);
  void EmitDue(float seconds);

  /// Looks for what lies ahead of each system's particles whose look is due, as many as may look in the
  /// `seconds` of this frame.
  static void LookAheadAll(std::span<ParticleSystem* const> systems, float seconds);
  static void LookAheadTogether(std::span<ParticleSystem* const> systems, LayerMask mask, float seconds);
  /// Whether any particle's look is due, or its last look would not hold over this frame's `seconds`: those
  /// are then `looking`.
  bool FindDueLooks(float seconds);
  /// Those whose way meets no collider's box for a while go without a ray for as long: the boxes of their
  /// ways, and which of them meet one.
  void AddClearWayBoxes(std::vector<Bounds>& boxes) const;
  void SkipThoseWithAClearWay(std::span<const uint8_t> meets);
  /// Leaves for a later frame the rays past the frame's share, of those whose last look still holds then.
  void PutOffWhatCanWait(float seconds);
  void AddRays(std::vector<Physics::RayQuery>& rays) const;
  void TakeHits(std::span<const std::optional<RaycastHit>> hits);
  /// Out of a plane that it has gone through by `depth`, losing some of its speed.
  void Bounce(Particle& particle, Vec4 plane, float depth) const;
  void AddSpinning(Particle particle);
  /// Draws a particle's spin, at most `spin` degrees a second, and its first look.
  static void Spin(Particle& particle, RandomStream& random, bool textured, float spin);

  Settings settings;
  std::vector<Particle> particles;
  std::vector<size_t> looking;  ///< This frame's lookers, by index: kept for its room.
  RandomStream random;
  bool playing = false;
  bool burstIsDue = false;
  float playedSeconds = 0;
};

}  // namespace Engine
