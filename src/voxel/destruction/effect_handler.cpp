#include "voxel/destruction/effect_handler.h"

#include <algorithm>
#include <memory>

#include "core/game_config.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "framework/services/service_container.h"
#include "voxel/body/voxel_object.h"
#include "voxel/body/voxel_object_manager.h"
#include "voxel/debris/voxel_fragment_particle_system.h"
#include "voxel/destruction/explosion_job.h"
#include "voxel/destruction/slice_y_job.h"

namespace Brokkel::Runtime {
namespace {

using namespace VOX;

constexpr size_t kMostColliders = 20;
constexpr int kMostDebris = 1000;     ///< For one body in one explosion.
constexpr Vec2 kDebrisSeconds{1, 2};  ///< From and up to.
/// Pieces of debris worked out in one go. The frame's thread stops its side work for its workers only between
/// goes, so a short one leaves them waiting less.
constexpr size_t kDebrisAtATime = 250;

Xorshift NewGenerator() {
  return Xorshift(Random::Range(1, 100000));
}

/// Each once. They are all found before any is damaged, since a report may deactivate colliders.
std::vector<Ref<VoxelObject>> BodiesTouching(Vec3 position, int radius) {
  std::array<Ref<Collider>, kMostColliders> hits;
  const size_t count = Physics::OverlapSphere(position, float(radius) * ChunkConfig::VoxelScale, hits,
                                              GameConfig::ChunkCollisionMask);

  std::vector<Ref<VoxelObject>> bodies;
  for (const auto& collider : std::span(hits).first(count)) {
    const SceneObject* parent = collider->Object().Parent();
    const Ref<VoxelObject> body = parent != nullptr ? parent->Find<VoxelObject>() : nullptr;
    if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
  }
  return bodies;
}

}  // namespace

void EffectHandler::DoExplosion(Vec3 position, int radius, float camShakeForce) {
  for (const Ref<VoxelObject>& body : BodiesTouching(position, radius)) Explode(*body, position, radius);

  if (!cameraShaker) cameraShaker = ServiceContainer::Scene().Get<ICameraShaker>();
  cameraShaker->DoShake(camShakeForce);
}

void EffectHandler::SliceY(VoxelObject& voxelObject, int heightId) {
  const int destroyCount = SliceYJob{voxelObject.Chunks(), heightId}.Execute();
  if (destroyCount == 0) return;
  voxelObject.IsDirt = true;
  Manager().OnVoxelObjectDestruction(voxelObject.MasterId(), destroyCount);
}

void EffectHandler::Explode(VoxelObject& body, Vec3 position, int radius) {
  ExplosionJob blast{.ChunksMap = body.Chunks(),
                     .SourceTexture = Manager().GetMasterInfo(body.MasterId())->Colors(),
                     .ExplodeLocalPosition = body.Object().InverseTransformPoint(position),
                     .Radius = radius,
                     .Random = NewGenerator()};
  std::vector<RemovedVoxel> removed = blast.Execute();
  const int count = int(removed.size());

  body.IsDirt |= count > 0;
  ThrowDebris(body, blast, std::move(removed));
  Manager().OnVoxelObjectDestruction(body.MasterId(), count);
}

void EffectHandler::ThrowDebris(const VoxelObject& body, const ExplosionJob& blast,
                                std::vector<RemovedVoxel> removed) {
  if (!voxelFragmentParticleSystem) {
    voxelFragmentParticleSystem = ServiceContainer::Scene().Get<VoxelFragmentParticleSystem>();
  }
  // The draws come now, in the game's order; the pieces themselves are worked out from values alone, when the
  // frame's thread would otherwise wait for its workers.
  const auto pickSeed = uint32_t(Random::Range(1, 10000));
  Xorshift lifetimeDraws = NewGenerator();
  const Vec3 origin = body.Object().Position();
  const glm::mat3 rotation(body.Object().LocalToWorld());
  VoxelFragmentParticleSystem& fragments = *voxelFragmentParticleSystem;
  struct Throw {
    std::vector<RemovedVoxel> removed;
    std::vector<int> picked;
    std::vector<float> lifetimes;
  };
  const auto thrown = std::make_shared<Throw>(Throw{.removed = std::move(removed)});
  // The goes come in their order, and the first picks the pieces for all.
  const size_t count = std::min(thrown->removed.size(), size_t(kMostDebris));
  for (size_t from = 0; from < count; from += kDebrisAtATime) {
    fragments.SpawnLater(
        [&fragments, thrown, from, push = blast.Push(), pickSeed, lifetimeDraws, origin, rotation] {
          Throw& all = *thrown;
          if (from == 0) {
            all.picked = GetRandomIndicesJob{kMostDebris, int(all.removed.size()), pickSeed}.Execute();
            all.lifetimes = GetRandomLifetimes{lifetimeDraws, kDebrisSeconds}.Execute(all.picked.size());
          }
          const size_t size = std::min(kDebrisAtATime, all.picked.size() - from);
          std::vector<Vec3> coords(size);
          std::vector<Vec3> forces(size);
          std::vector<Color32> colors(size);
          for (size_t i = 0; i < size; ++i) {
            const RemovedVoxel& voxel = all.removed[all.picked[from + i]];
            coords[i] = origin + rotation * voxel.centre;
            forces[i] = rotation * push.On(voxel);
            colors[i] = voxel.color;
          }
          fragments.SpawnFragments(coords, forces, colors, std::span(all.lifetimes).subspan(from, size));
        });
  }
}

VoxelObjectManager& EffectHandler::Manager() {
  if (!voxelObjectManager) voxelObjectManager = ServiceContainer::Scene().Factory<VoxelObjectManager>(true);
  return *voxelObjectManager;
}

}  // namespace Brokkel::Runtime
