#include <array>

#include "app/world/framing.h"
#include "app/world/templates.h"
#include "engine/base/random.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "voxel/baking/baked_model.h"
#include "voxel/body/building.h"
#include "voxel/model/chunk_config.h"

namespace Brokkel::App {
namespace {

// A map is built in its model's units, where the camera orbits about 20 from the middle.
constexpr float kHorizon = 160;
constexpr float kCloudDistance = 110;
constexpr int kCloudCount = 14;

// The sun stands behind the first half of the camera's orbit, and the fill keeps the other half bright.
constexpr Vec3 kSunDirection{-0.56f, -0.74f, 0.36f};
constexpr Color kSun{0.4f, 0.35f, 0.24f};
constexpr Color kFill{0.79f, 0.81f, 0.89f};

/// The colour of the ground at the model's corner, as a point of its palette.
Vec2 RimColor(const MeshData& mesh) {
  size_t corner = 0;
  const auto reach = [&](size_t i) {
    return mesh.positions[i].x + mesh.positions[i].z - mesh.positions[i].y;
  };
  for (size_t i = 0; i < mesh.positions.size(); ++i) {
    if (mesh.normals[i].y > 0 && reach(i) > reach(corner)) corner = i;
  }
  return mesh.texcoords[corner];
}

/// Four flat fields that carry a model's ground sheet on to the horizon.
MeshData Plains(const Mesh& model) {
  const Bounds& inner = model.GetBounds();
  const float y = VOX::ChunkConfig::VoxelScale;
  const std::array<Rect, 4> fields{{{{-kHorizon, -kHorizon}, {2 * kHorizon, kHorizon + inner.min.z}},
                                    {{-kHorizon, inner.max.z}, {2 * kHorizon, kHorizon - inner.max.z}},
                                    {{-kHorizon, inner.min.z}, {kHorizon + inner.min.x, inner.Size().z}},
                                    {{inner.max.x, inner.min.z}, {kHorizon - inner.max.x, inner.Size().z}}}};
  MeshData mesh;
  for (const Rect& field : fields) {
    AddRectangle(mesh, {field.min.x, y, field.min.y}, kForward * field.size.y, kRight * field.size.x);
  }
  mesh.texcoords.assign(mesh.positions.size(), RimColor(model.Data()));
  return mesh;
}

void AddClouds(SceneObject& map, const std::shared_ptr<const Texture>& picture) {
  RandomStream random(7);
  for (int i = 0; i < kCloudCount; ++i) {
    const Quat bearing = FromEuler({0, (float(i) + random.Range(0.0f, 0.6f)) * 360 / kCloudCount, 0});
    const float width = random.Range(13.0f, 24.0f);
    SceneObject& cloud = map.AddChild("Cloud");
    cloud.SetLocalPosition(
        bearing *
        Vec3(0, i % 2 == 0 ? random.Range(14.0f, 18.0f) : random.Range(21.0f, 27.0f), kCloudDistance));
    cloud.SetLocalRotation(bearing);
    cloud.Add<SpriteRenderer>(SpriteRenderer::Settings{
        .texture = picture, .tint = kWhite.WithAlpha(0.85f), .size = {width, width / 2}});
  }
}

}  // namespace

Template BuildingTemplate(const std::string& voxFile) {
  const std::filesystem::path file = Resources::PathOf(voxFile);
  return {file.stem(), [model = VOX::LoadVox(file)](SceneObject& root) {
            VOX::BuildBuilding(root, model);
            root.Add<Framing::Subject>(model->bounds);
          }};
}

Template MapTemplate(const DataNode& scenery) {
  const auto baked = VOX::LoadVox(Resources::PathOf(scenery["model"].Text()));
  const auto model = std::make_shared<const Mesh>(VOX::BuildModelMesh(*baked, VOX::Underside::Omit));
  const auto plains = std::make_shared<const Mesh>(Plains(*model));
  const auto material = std::make_shared<const Material>(
      Material{.mainTexture = baked->material->mainTexture, .castsShadow = false});
  const Environment::Settings air{.zenith = scenery["sky"].HexColor(),
                                  .haze = scenery["haze"].HexColor(),
                                  .sunDirection = kSunDirection,
                                  .sun = kSun,
                                  .fill = kFill};
  const auto cloud = LoadTexture("effects/cloud.png");

  return {"Map", [=](SceneObject& root) {
            root.Add<Environment>(air);
            SceneObject& land = root.AddChild("Land");
            // The model's lowest row is its ground sheet, whose top must lie at height 0.
            land.SetLocalPosition({0, -VOX::ChunkConfig::VoxelScale, 0});
            land.Add<MeshRenderer>(model, material);
            land.Add<MeshRenderer>(plains, material);
            AddClouds(root, cloud);
          }};
}

}  // namespace Brokkel::App
