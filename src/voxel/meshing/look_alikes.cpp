#include "voxel/meshing/look_alikes.h"

#include "voxel/meshing/chunk_mesh_construct_job.h"

namespace VOX {

LookAlikes::LookAlikes(std::span<const Vec2> uvs, const ColorSource& texture)
    : words((uvs.size() + 63) / 64), masks(uvs.size() * words), alone(uvs.size(), 1) {
  // Chunks have few uvs: their colours fit on the stack.
  std::array<Color32, 64> few;
  std::vector<Color32> many(uvs.size() > few.size() ? uvs.size() : 0);
  const std::span<Color32> colors = many.empty() ? std::span(few).first(uvs.size()) : std::span(many);
  for (size_t slot = 0; slot < uvs.size(); ++slot) colors[slot] = texture.GetColor(uvs[slot]);

  // Alike is symmetric, so each pair is looked at once.
  const auto set = [this](size_t slot, size_t other) {
    masks[slot * words + other / 64] |= uint64_t(1) << other % 64;
  };
  for (size_t slot = 0; slot < uvs.size(); ++slot) {
    set(slot, slot);
    for (size_t other = slot + 1; other < uvs.size(); ++other) {
      if (!ChunkMeshConstructJob::SameColor(colors[slot], colors[other])) continue;
      set(slot, other);
      set(other, slot);
      alone[slot] = alone[other] = 0;
    }
  }
}

}  // namespace VOX
