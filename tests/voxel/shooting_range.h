/*
 * Sets up a scene in which a building can be blown apart, while sounds and camera shakes go into
 * lists that a test can read. Construction registers the services and lays the ground. Build comes
 * next, since it sets the id that Master looks up, and Shoot then sets off an explosion at a cell
 * of a body.
 */
#pragma once

#include <string>
#include <vector>

#include "core/game_config.h"
#include "engine/physics/collider.h"
#include "framework/services/service_container.h"
#include "voxel/body/building.h"
#include "voxel/body/voxel_object.h"
#include "voxel/body/voxel_object_manager.h"
#include "voxel/debris/voxel_fragment_particle_system.h"
#include "voxel/destruction/effect_handler.h"

namespace Testing {

using namespace VOX;

/// Notes what the player would hear and feel.
struct Senses final : ISoundHandler, ICameraShaker {
  bool SoundOn() const override { return true; }
  void SetSoundOn(bool) override {}
  void PlaySFX(std::string_view name, float, bool) override { sounds.emplace_back(name); }
  void StopSFX(std::string_view) override {}
  void DoShake(float force) override { shakes.push_back(force); }

  std::vector<std::string> sounds;
  std::vector<float> shakes;
};

/// The least scene that a building can be destroyed in. It needs a running application.
struct ShootingRange {
  ShootingRange() {
    // One object serves both interfaces, and it exists by now because the member initialisers run
    // before this body.
    ServiceContainer::Global().Register<ISoundHandler>(senses);
    ServiceContainer::Scene().Register<ICameraShaker>(senses);
    debris = SceneObject::Create("Debris").Add<VoxelFragmentParticleSystem>();
    ServiceContainer::Scene().Register<VoxelFragmentParticleSystem>(debris);

    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer(GameConfig::GroundLayer);
    // The top lies at height 0, level with the origin of a building at the default position.
    ground.Add<Collider>(BakeBox({{-500, -10, -500}, {500, 0, 500}}));
  }

  /// As the main building.
  VoxelObject& Build(const std::shared_ptr<const BakedModel>& model, Vec3 position = Vec3(0)) {
    const Template building("Building", [&](SceneObject& root) {
      root.SetPosition(position);
      BuildBuilding(root, model);
    });
    auto& body = building.Instantiate().Get<VoxelObject>();
    // A second Build replaces this id, so Master then tells of the newer building.
    masterId = body.MasterId();
    manager->SetMainInfo(masterId);
    return body;
  }

  const VoxelObjectMasterInfo& Master() const { return *manager->GetMasterInfo(masterId); }

  // `cell` is in the body's own grid. Its centre goes through the body's transform, so the shot
  // follows a body that has moved.
  void Shoot(const VoxelObject& body, Int3 cell, int radius) const {
    effects->DoExplosion(body.Object().TransformPoint(ChunkUtil::GetCentre(cell)), radius, 0.5f);
  }

  std::shared_ptr<Senses> senses = std::make_shared<Senses>();
  Ref<VoxelObjectManager> manager = ServiceContainer::Scene().Factory<VoxelObjectManager>(true);
  Ref<Runtime::EffectHandler> effects = ServiceContainer::Scene().Factory<Runtime::EffectHandler>(true);
  Ref<VoxelFragmentParticleSystem> debris;
  int masterId = -1;
};

}  // namespace Testing
