#include "voxel/destruction/effect_handler.h"

#include <algorithm>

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
  fragments.SpawnLater([&fragments, removed = std::move(removed), push = blast.Push(), pickSeed,
                        lifetimeDraws, origin, rotation] {
    const std::vector<int> picked = GetRandomIndicesJob{kMostDebris, int(removed.size()), pickSeed}.Execute();
    const std::vector<float> lifetimes =
        GetRandomLifetimes{lifetimeDraws, kDebrisSeconds}.Execute(picked.size());
    std::vector<Vec3> coords(picked.size());
    std::vector<Vec3> forces(picked.size());
    std::vector<Color32> colors(picked.size());
    for (size_t i = 0; i < picked.size(); ++i) {
      const RemovedVoxel& voxel = removed[picked[i]];
      coords[i] = origin + rotation * voxel.centre;
      forces[i] = rotation * push.On(voxel);
      colors[i] = voxel.color;
    }
    fragments.SpawnFragments(coords, forces, colors, lifetimes);
  });
}

VoxelObjectManager& EffectHandler::Manager() {
  if (!voxelObjectManager) voxelObjectManager = ServiceContainer::Scene().Factory<VoxelObjectManager>(true);
  return *voxelObjectManager;
}

}  // namespace Brokkel::Runtime
