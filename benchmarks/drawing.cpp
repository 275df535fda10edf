/*
 * Times whole frames drawn off screen: a building that turns on its map, seen by one camera, with
 * or without debris. Show makes a model file into an object with a mesh and a material. DrawFrame
 * places the two objects, aims the eye and sets up the particles, then turns, steps and captures
 * once per iteration.
 */
#include <benchmark/benchmark.h>

#include "desktop/host/window.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/resources/resources.h"
#include "voxel/baking/baked_model.h"

namespace {

using namespace Engine;

constexpr Int2 kScreen{540, 960};

SceneObject& Show(const std::string& voxFile, bool isScenery) {
  const auto model = VOX::LoadVox(Resources::PathOf(voxFile));
  // The map gets a material of its own, with the same texture but no shadow, while the building
  // keeps the one it was loaded with.
  const Material scenery{.mainTexture = model->material->mainTexture, .castsShadow = false};
  SceneObject& object = SceneObject::Create(voxFile);
  object.Add<MeshRenderer>(std::make_shared<Mesh>(VOX::BuildModelMesh(*model)),
                           isScenery ? std::make_shared<Material>(scenery) : model->material);
  return object;
}

/// The largest building on its map, with so many pieces of debris, while its shadow keeps changing.
void DrawFrame(benchmark::State& state) {
  Desktop::Window window({.size = kScreen, .offscreen = true});
  Desktop::Phone phone({.application = {.assetFolder = ProgramFolder() / "assets", .screenSize = kScreen}});

  SceneObject& building = Show("buildings/ice_palace.vox", false);
  SceneObject& map = Show("maps/snow.vox", true);
  map.SetLocalScale(Vec3(3));
  map.SetPosition({0, -0.6f, 0});

  const Bounds bounds = building.Get<MeshRenderer>().GetMesh()->GetBounds();
  SceneObject& eye = SceneObject::Create("Eye");
  eye.SetRotation(FromEuler({12, 30, 0}));
  // The rotation is set first because Forward depends on it. Backing off along the view keeps the
  // centre of the bounds straight ahead.
  eye.SetPosition(bounds.Centre() - eye.Forward() * 55.0f);
  eye.Add<Camera>(Camera::Settings{.isMain = true});
  eye.Add<Environment>(Environment::Settings{.shadowVolume = bounds});

  const int debris = int(state.range(0));
  // A lifetime of 1000 spans 30,000 steps of 1/30, so debris does not run out during a shorter
  // measurement.
  building.Add<ParticleSystem>(ParticleSystem::Settings{.burst = debris,
                                                        .maxParticles = debris,
                                                        .lifetime = Vec2(1000),
                                                        .size = Vec2(0.2f),
                                                        .spread = 90,
                                                        .radius = 20});

  for ([[maybe_unused]] auto _ : state) {
    building.SetRotation(building.Rotation() * FromEuler({0, 0.1f, 0}));
    phone.Step(1.0f / 30);
    // Reading the picture back is what waits for the drawing to finish.
    benchmark::DoNotOptimize(window.Capture(phone));
  }
}
// Real time is reported because waiting for the drawing need not use CPU time.
BENCHMARK(DrawFrame)->Arg(0)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinWarmUpTime(0.5);

}  // namespace
