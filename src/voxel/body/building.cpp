/*
 * Assembles a building from a baked model: a child with a renderer for each chunk, then on the
 * root a kinematic body and the voxel object that receives those children.
 */
#include "voxel/body/building.h"

#include "engine/graphics/mesh_renderer.h"
#include "voxel/body/voxel_object_initer.h"

namespace VOX {

void BuildBuilding(SceneObject& root, const std::shared_ptr<const BakedModel>& model) {
  VoxelObject::Parts parts{.material = model->material};
  for (const BakedChunkData& data : model->chunks) {
    SceneObject& child = root.AddChild("Baked chunk");
    child.Add<MeshRenderer>();
    // The pointer leads to one chunk's data but shares ownership of the whole model, which
    // therefore lives as long as any child uses it.
    parts.bakedChunkData.emplace_back(
        child.Add<BakedChunk>(std::shared_ptr<const BakedChunkData>(model, &data)));
  }

  root.Add<RigidBody>().SetKinematic(true);
  root.Add<VoxelObject>(std::move(parts)).IsBaked = true;
  root.Add<Runtime::VoxelObjectIniter>();
}

}  // namespace VOX
