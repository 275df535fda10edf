#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/interfaces/feedback.h"
#include "core/sound_key.h"
#include "engine/graphics/particle_system.h"
#include "engine/jobs/jobs.h"
#include "engine/scene/template.h"

namespace VOX {

/// Tumbling cubes that bounce off buildings and off the ground at height 0.
Template DebrisEmitterTemplate();

/// Turns the voxels that a frame's explosions removed into flying cubes: all of them at once, late in the
/// frame, from one pooled emitter.
class VoxelFragmentParticleSystem final : public Component {
 public:
  static constexpr SoundKeyAttribute SmallVoxelFall{"SmallVoxelFall"};
  static constexpr std::array kSoundKeys{SmallVoxelFall};

  struct Settings {
    Template particleSystem = DebrisEmitterTemplate();  ///< Has a ParticleSystem on its root.
    int prewarm = 10;                                   ///< Emitters made up front.
  };

  VoxelFragmentParticleSystem();
  explicit VoxelFragmentParticleSystem(Settings settings) : settings(std::move(settings)) {}

  /// The four are parallel. Positions and forces are in the world, lifetimes in seconds.
  void SpawnFragments(std::span<const Vec3> coords, std::span<const Vec3> forces,
                      std::span<const Color32> colors, std::span<const float> lifetimes);

  /// For work that ends in `SpawnFragments` and can wait until the frame's debris is thrown, late in the
  /// frame. The frame's thread may do it while the workers share a batch, so it must need nothing that
  /// changes in the meantime. Such work is done in its order; debris spawned at once comes before it.
  void SpawnLater(std::function<void()> work) { spawning.Add(std::move(work)); }

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  ParticleSystem& AddEmitter();
  ParticleSystem& TakeFreeEmitter();
  void Emit(ParticleSystem& emitter);

  Settings settings;
  std::vector<Ref<ParticleSystem>> allParticleSystem;  ///< One is free while its object is inactive.
  /// The frame's debris, made as it comes. The emitter that throws it takes the list and leaves its own.
  std::vector<Particle> pending;
  size_t largestThrow = 0;  ///< Of all frames so far: the room that `pending` keeps.
  /// For the emitter that is to throw `pending`, if one was free when the first of it came: the particles'
  /// spins are drawn as they come, rather than all at once when they are thrown.
  std::optional<ParticleSystem::Spinner> spinner;
  float longestPending = 0;  ///< Seconds.
  Jobs::SideWork spawning;
  Ref<ISoundHandler> soundHandler;
};

}  // namespace VOX
