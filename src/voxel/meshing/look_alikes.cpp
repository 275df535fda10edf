#include "voxel/meshing/look_alikes.h"

#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace VOX {

LookAlikes::LookAlikes(std::span<const Vec2> uvs, const ColorSource& texture) {
  std::vector<Color32> colors;
  colors.reserve(uvs.size());
  for (const Vec2 uv : uvs) colors.push_back(texture.GetColor(uv));

  start.reserve(uvs.size() + 1);
  start.push_back(0);
  for (const Color32 color : colors) {
    for (size_t other = 0; other < colors.size(); ++other) {
      if (ChunkMeshConstructJob::SameColor(color, colors[other])) alike.push_back(VoxelStore::Slot(other));
    }
    start.push_back(uint32_t(alike.size()));
  }
}

}  // namespace VOX
