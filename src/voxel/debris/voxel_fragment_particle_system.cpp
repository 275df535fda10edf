/*
 * Debris gathers in one list during a frame and leaves it as a single burst. SpawnFragments adds
 * to the list, whether called directly or by work left with SpawnLater, which OnLateUpdate
 * finishes first. The whole list then goes to the first inactive emitter, or to a new one when all
 * are busy. The list, the spinner and the longest lifetime describe one frame's debris and are
 * reset together after the throw.
 */
#include "voxel/debris/voxel_fragment_particle_system.h"

#include <algorithm>
#include <cassert>

#include "core/game_config.h"
#include "framework/services/service_container.h"
#include "voxel/model/chunk_config.h"

namespace VOX {
namespace {

constexpr float kForcePerSpeed = 180;
constexpr int kMostCollisionShapes = 500;

}  // namespace

Template DebrisEmitterTemplate() {
  return {
      "Debris emitter", [](SceneObject& root) {
        // It must not play by itself when enabled: TakeFreeEmitter activates the object before
        // Emit has given it settings and particles.
        root.Add<ParticleSystem>(ParticleSystem::Settings{.playOnEnable = false,
                                                          .spin = 540,
                                                          .gravity = 14,
                                                          .fade = 0.25f,
                                                          .floor = 0,
                                                          .collidesWith = GameConfig::ChunkCollisionMask});
      }};
}

VoxelFragmentParticleSystem::VoxelFragmentParticleSystem() = default;

void VoxelFragmentParticleSystem::SpawnFragments(std::span<const Vec3> coords, std::span<const Vec3> forces,
                                                 std::span<const Color32> colors,
                                                 std::span<const float> lifetimes) {
  assert(forces.size() == coords.size() && colors.size() == coords.size() &&
         lifetimes.size() == coords.size());
  const size_t first = pending.size();
  if (first == 0) {
    // Nothing but this takes an emitter, and none stops before the frame's debris is thrown: the first free
    // one is the one that will throw it.
    const auto free = std::ranges::find_if(
        allParticleSystem, [](const Ref<ParticleSystem>& emitter) { return !emitter->Object().IsActive(); });
    if (free != allParticleSystem.end()) spinner = (*free)->SpinAhead();
  }
  for (size_t i = 0; i < coords.size(); ++i) {
    pending.push_back({.position = coords[i],
                       .velocity = forces[i] / kForcePerSpeed,
                       .color = colors[i],
                       .size = ChunkConfig::VoxelScale,
                       .lifetime = lifetimes[i]});
  }
  // Only what this call added, since earlier particles had their spins drawn in their own call.
  if (spinner) spinner->Spin(std::span(pending).subspan(first));
  if (!lifetimes.empty()) longestPending = std::max(longestPending, std::ranges::max(lifetimes));
}

void VoxelFragmentParticleSystem::OnCreate() {
  soundHandler = ServiceContainer::Global().Get<ISoundHandler>();
  for (int i = 0; i < settings.prewarm; ++i) AddEmitter().Object().SetActive(false);
}

void VoxelFragmentParticleSystem::OnLateUpdate() {
  // This work ends in SpawnFragments, so it comes before the test for an empty list. The other way
  // round, a frame with nothing but deferred debris would throw none.
  spawning.Finish();
  if (pending.empty()) return;
  largestThrow = std::max(largestThrow, pending.size());
  Emit(TakeFreeEmitter());
  // What the emitter left in its place may be smaller than a blast needs. The room comes back at once, to be
  // filled as the next debris comes: growing on the way would copy what is there and touch fresh memory.
  pending.clear();
  pending.reserve(largestThrow);
  // It was drawn for the emitter just used, so the next debris has to look for a free one again.
  spinner.reset();
  longestPending = 0;
  soundHandler->PlaySFX(SmallVoxelFall);
}

ParticleSystem& VoxelFragmentParticleSystem::AddEmitter() {
  return *allParticleSystem.emplace_back(
      settings.particleSystem.Instantiate(&Object()).Get<ParticleSystem>());
}

ParticleSystem& VoxelFragmentParticleSystem::TakeFreeEmitter() {
  for (const Ref<ParticleSystem>& emitter : allParticleSystem) {
    if (emitter->Object().IsActive()) continue;
    emitter->Object().SetActive(true);
    return *emitter;
  }
  return AddEmitter();
}

void VoxelFragmentParticleSystem::Emit(ParticleSystem& emitter) {
  const int count = int(pending.size());
  ParticleSystem::Settings& main = emitter.GetSettings();
  main.maxParticles = count;
  // The longest lifetime stands for the whole burst: with pieces of 1.2 and 1.9 seconds, both
  // settings become 1.9.
  main.duration = longestPending;
  main.lifetime = Vec2(main.duration);
  // A burst of 300 may use 300 shapes, one of 1000 only 500.
  main.maxCollisionShapes = std::min(count, kMostCollisionShapes);
  // Being inactive is what marks an emitter as free, so without this it would not be found again
  // for a later throw.
  main.deactivateWhenDone = true;

  emitter.StopAndClear();
  if (spinner) {
    emitter.Emit(std::move(pending), *spinner);
  } else {
    emitter.Emit(pending);
  }
  emitter.Play();
}

}  // namespace VOX
