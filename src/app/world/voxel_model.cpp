/*
 * Turns a .vox file into a single mesh with its material, and hangs that pair under a parent as a
 * centred child.
 */
#include "app/world/voxel_model.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "voxel/baking/baked_model.h"

namespace Brokkel::App {

std::shared_ptr<const VoxelModel> VoxelModel::Load(const std::string& voxFile) {
  return Resources::Load<VoxelModel>(voxFile, [](const std::string& name) {
    const auto baked = VOX::LoadVox(Resources::PathOf(name));
    // Copied, so that turning shadows off leaves the baked model's own material as it was.
    auto material = std::make_shared<Material>(*baked->material);
    material->castsShadow = false;
    return std::make_shared<VoxelModel>(
        VoxelModel{std::make_shared<Mesh>(VOX::BuildModelMesh(*baked)), material});
  });
}

SceneObject& VoxelModel::AddCentred(SceneObject& parent, float scale) const {
  SceneObject& object = parent.AddChild("Model");
  object.SetLocalScale(Vec3(scale));
  // The offset is scaled too, because the mesh is scaled about its own origin: a centre 5 units up
  // at scale 0.1 needs a shift of -0.5.
  object.SetLocalPosition(-mesh->GetBounds().Centre() * scale);
  object.Add<MeshRenderer>(mesh, material);
  return object;
}

}  // namespace Brokkel::App
